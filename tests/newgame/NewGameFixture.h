// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NewGameDialog.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A settings folder of its own, a fresh game, the headless engine hooks and
// the real computer turn without pauses. The Yes/No question and the modal
// showing of the dialog are answered by the test.
class NewGameTest : public testing::Test {
  protected:
    NewGameTest();
    ~NewGameTest() override;

    // What the user does while the dialog is shown; it ends by pressing a button.
    using UserAction = std::function<void(TNewGameDialog&)>;
    static UserAction PressOK();
    static UserAction PressCancel();
    static UserAction Type(std::vector<std::pair<int, QString>> names, UserAction then);
    static UserAction Choose(std::vector<SeatKind> kinds, UserAction then);

    // Runs the New command; userAction runs in place of the modal showing.
    void RunNew(UserAction userAction);

    // The names the dialog offered at its last showing.
    QStringList offered;
    bool dialogShown = false;

    std::string SettingsText() const;
    bool SettingsFileExists() const;

    QTemporaryDir config;
    TNewGameDialog dialog{nullptr};
    QStringList questions;
    bool answerYes = true;
    int repaints = 0;
    QStringList warnings;
    std::vector<int> winners;
};
