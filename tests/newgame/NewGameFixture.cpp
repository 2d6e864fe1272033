// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewGameFixture.h"

#include "Clock.h"
#include "ComputerTurn.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "MessageBoxes.h"
#include "NewGameCommand.h"
#include "Scoring.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
std::string settingsPath(const QTemporaryDir& config) {
    return config.filePath("rollamo/rollamo.ini").toStdString();
}
} // namespace

// Sets the program's global state for one test. Game is replaced before its Delay is set, and
// Hooks before the single hooks are filled, since either assignment wipes what was there. The
// lambdas that capture this use the members at the time of the call, so a test may change
// answerYes between two questions.
NewGameTest::NewGameTest() {
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    Game = GameState{};
    SetStartPlaces();
    Game.Delay = 0;
    CalendarSeconds = [] { return std::int64_t{1000}; };
    Hooks = EngineHooks{};
    Hooks.DrawDiceTable = ScoreAsideDice;
    Hooks.ScatterDice = [] { ScatterDice(nullptr); };
    Hooks.ComputerTurn = ComputerTurn;
    Hooks.EndOfRoundCheck = EndOfRoundCheck;
    Hooks.RepaintBoard = [this] { ++repaints; };
    Hooks.ShowWarning = [this](const std::string& text) {
        warnings << QString::fromStdString(text);
    };
    Hooks.UpdateStatistics = [this](int winner) { winners.push_back(winner); };
    AskYesNo = [this](QWidget*, const QString& text) {
        questions << text;
        return answerYes;
    };
}

// Hooks set up by the constructor point into this object, so they are cleared while its members
// still exist.
NewGameTest::~NewGameTest() {
    Hooks = EngineHooks{};
    UseRealMessageBoxes();
    UseRealSetupDialog();
    UseSystemClocks();
    unsetenv("XDG_CONFIG_HOME");
}

NewGameTest::UserAction NewGameTest::PressOK() {
    return [](TNewGameDialog& dialog) { dialog.findChild<QPushButton*>("OKBtn")->click(); };
}

NewGameTest::UserAction NewGameTest::PressCancel() {
    return [](TNewGameDialog& dialog) { dialog.findChild<QPushButton*>("CancelBtn")->click(); };
}

NewGameTest::UserAction NewGameTest::Type(std::vector<std::pair<int, QString>> names,
                                          UserAction then) {
    // Copies names and then, because the action runs after this function has returned. The last
    // call, then, is the one that ends the showing, so the names must be set before it.
    return [names, then](TNewGameDialog& dialog) {
        for (const auto& [seat, name] : names)
            dialog.NameEdit(seat).setText(name);
        then(dialog);
    };
}

// kinds is indexed for every seat without a check, so it needs at least SeatCount entries.
NewGameTest::UserAction NewGameTest::Choose(std::vector<SeatKind> kinds, UserAction then) {
    return [kinds, then](TNewGameDialog& dialog) {
        for (int seat = 0; seat < SeatCount; ++seat)
            dialog.ChooseKind(seat, kinds[seat]);
        then(dialog);
    };
}

void NewGameTest::RunNew(UserAction userAction) {
    dialogShown = false;
    offered.clear();
    ShowSetupDialog = [this, userAction](TNewGameDialog& shown) {
        dialogShown = true;
        // The names are taken before userAction can change them.
        for (int seat = 0; seat < SeatCount; ++seat)
            offered << shown.NameEdit(seat).text();
        userAction(shown);
    };
    NewGameCommand(nullptr, dialog);
}

// A file that cannot be opened gives an empty string.
std::string NewGameTest::SettingsText() const {
    std::ifstream file(settingsPath(config));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool NewGameTest::SettingsFileExists() const {
    return std::ifstream(settingsPath(config)).good();
}
