// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The setup dialog of the New command: a name and a kind for each seat. Made
// once and then only shown and hidden, so the kinds chosen last stay chosen.
class TNewGameDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit TNewGameDialog(QWidget* owner);

    // Selects Human, CPU, None, None.
    void FormCreate();
    void OKBtnClick();
    void CancelBtnClick();

    // Centres the dialog on the screen and shows it modally.
    void ShowModal();

    QLineEdit& NameEdit(int seat) const { return *Edits[seat]; }
    // The kind whose radio button is selected; NoPlayer when none is.
    SeatKind ChosenKind(int seat) const;
    void ChooseKind(int seat, SeatKind kind);

    // 1 after OK, 0 after Cancel; showing the dialog leaves it alone.
    int OKPressed = 0;

    // Escape and a close by the window system both count as Cancel.
    void reject() override;

  private:
    static constexpr int KindCount = 3;

    std::array<QLineEdit*, SeatCount> Edits{};
    // Per seat: the Human, CPU and None buttons, indexed by SeatKind.
    std::array<std::array<QRadioButton*, KindCount>, SeatCount> RadioButtons{};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
