// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QSpinBox;

// Options > House Rules...: a control for each rule, each with a label that
// names it to a screen reader, and a button that restores the game's own
// rules. Made once and then only shown and hidden.
class THouseRulesDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit THouseRulesDialog(QWidget* owner);

    // Sets the controls to `rules`.
    void ShowRules(const Rules& rules);
    // The rules the controls show now.
    Rules ChosenRules() const;

    void OKBtnClick();
    void CancelBtnClick();
    void DefaultsBtnClick();

    // Centres the dialog on the screen and shows it modally.
    void ShowModal();

    // 1 after OK, 0 after Cancel; showing the dialog leaves it alone.
    int OKPressed = 0;

    // Escape and a close by the window system both count as Cancel.
    void reject() override;

    QSpinBox& GoalEdit() const { return *Goal; }
    QSpinBox& BankEdit() const { return *Bank; }
    QSpinBox& EntryEdit() const { return *Entry; }
    QSpinBox& PenaltyTurnsEdit() const { return *PenaltyTurns; }
    QSpinBox& PenaltyPointsEdit() const { return *PenaltyPoints; }
    QComboBox& WinnerBox() const { return *Winner; }

  private:
    // The entry minimum starts at the bank minimum; one step below it is "none".
    void followBankMinimum(int bank);
    void followPenaltyTurns(int turns);

    QSpinBox* Goal = nullptr;
    QSpinBox* Bank = nullptr;
    QSpinBox* Entry = nullptr;
    QSpinBox* PenaltyTurns = nullptr;
    QSpinBox* PenaltyPoints = nullptr;
    QComboBox* Winner = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultsBtn = nullptr;
};
