// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

// The program's help, compiled in as HTML pages, in a window of its own that
// stays open beside the game.
class HelpWindow final : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* owner);

    // Opens the help at its contents page and brings it to the front.
    void ShowContents();

  private:
    void placeBesideOwner();

    bool placed = false;
};
