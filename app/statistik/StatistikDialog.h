// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <QDialog>

#include <array>
#include <string>

class QFrame;
class QLineEdit;
class QPushButton;

// "Single Player Statistics": eight read-only lines and an OK button. Created
// once and hidden; shown without being modal, and OK hides it again. Its
// title says when the lines are those of games under house rules.
class TStatistikDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TStatistikDialog(QWidget* parent = nullptr);

    // Sets the eight lines, shows the dialog (centred on the screen when it was
    // hidden) and brings it to the front.
    void ShowLines(const std::array<std::string, 8>& lines, const Rules& rules = DefaultRules);

  private:
    void OKBtnClick();

    QFrame* Bevel1;
    std::array<QLineEdit*, 8> Edits;
    QPushButton* OKBtn;
};
