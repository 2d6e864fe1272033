// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

// The about box: modeless, kept above the other windows, hidden by its OK button.
class TInfoDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit TInfoDialog(QWidget* owner);

    // Shows the box, centred on the screen the first time and where it was
    // left afterwards, and brings it to the front.
    void ShowInFront();

    void OKBtnClick();

  private:
    bool placed = false;
};
