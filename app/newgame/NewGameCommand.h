// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

#include <functional>

class QWidget;
class TNewGameDialog;

// Asked before a running game is dropped, by New and by closing the main window.
inline constexpr char CancelGameQuestion[] =
    QT_TRANSLATE_NOOP("NewGameCommand", "Do you want to cancel the current game ?");

// The question in the language in use.
inline QString CancelGameQuestionText() {
    return QCoreApplication::translate("NewGameCommand", CancelGameQuestion);
}

// The New command: fills the setup dialog from the settings file, asks
// before a running game is dropped, shows the dialog, then stores the names
// and kinds and starts the game (or ends it when every seat is empty).
void NewGameCommand(QWidget* owner, TNewGameDialog& dialog);

// Shows the setup dialog modally and returns when it is closed. Replaceable,
// so that tests can fill in the dialog and press its buttons without a human.
extern std::function<void(TNewGameDialog& dialog)> ShowSetupDialog;

// Puts the real modal showing back in place of any replacement.
void UseRealSetupDialog();
