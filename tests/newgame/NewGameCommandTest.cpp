// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewGameFixture.h"

#include "GameCommands.h"
#include "GameState.h"
#include "SettingsFile.h"

#include <QLineEdit>

#include <algorithm>

namespace {
using Names = std::array<std::string, SeatCount>;
using Kinds = std::array<SeatKind, SeatCount>;

// Compared letter for letter, including the blank before the question mark.
const QString CancelQuestionText = "Do you want to cancel the current game ?";

std::string storedName(int seat) {
    // A capacity beyond any name, to see everything that was written.
    return ReadSetting("Game", "Player" + std::to_string(seat + 1), "<none>", 1000);
}

// A game of two humans in its second round, seat 1 on turn after a throw.
void setRunningGame() {
    // Scores, misses, player and round all differ from those of a new game, so a test can tell a
    // reset from a game left alone. The dice agree with each other: die 0 shows a 1, lies in the
    // first slot and makes the 100 points selected.
    Game.PlayerNames = {"Ann", "Bob", "", ""};
    Game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
    Game.Scores = {1200, 450, 0, 0};
    Game.MissesLeft = {5, 4, 5, 5};
    Game.CurrentPlayer = 1;
    Game.RoundCounter = 2;
    Game.GameRunning = 1;
    Game.MustThrow = 0;
    Game.DieFace = {1, 5, 3, 2, 6};
    Game.DieState = {PutAside, OnTable, OnTable, OnTable, OnTable};
    Game.AsideSlots = {0, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
    Game.SelectionPoints = 100;
}

TEST_F(NewGameTest, OkAtOnceWithoutSettingsStartsTheDefaultGameAndWritesNothing) {
    RunNew(PressOK());
    EXPECT_TRUE(questions.isEmpty());
    // The fields are offered empty although the seats then play under default names; a default is
    // not passed off as a typed name.
    EXPECT_EQ(offered, QStringList({"", "", "", ""}));
    EXPECT_EQ(Game.PlayerNames, (Names{"Vodivaz", "Ruror", "Virivi", "Rivoz"}));
    EXPECT_EQ(Game.PlayerKind, (Kinds{Human, Computer, NoPlayer, NoPlayer}));
    EXPECT_EQ(Game.GameRunning, 1);
    EXPECT_EQ(Game.RoundCounter, 1);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Game.MustThrow, 1);
    EXPECT_EQ(repaints, 1);
    // The defaults must not reach the settings, or the next dialog would offer them as stored
    // names.
    EXPECT_FALSE(SettingsFileExists());
}

TEST_F(NewGameTest, OnlyTheNamesTypedAreWritten) {
    RunNew(Type({{1, "Anna"}}, PressOK()));
    EXPECT_EQ(Game.PlayerNames, (Names{"Vodivaz", "Anna", "Virivi", "Rivoz"}));
    EXPECT_EQ(SettingsText().find("Player1"), std::string::npos);
    EXPECT_EQ(storedName(1), "Anna");
    EXPECT_EQ(storedName(0), "<none>");

    // A second run that is cancelled serves to see what the dialog offers after the first.
    RunNew(PressCancel());
    EXPECT_EQ(offered, QStringList({"", "Anna", "", ""}));
}

TEST_F(NewGameTest, BlanksOnlyCountAsAName) {
    RunNew(Type({{0, "   "}}, PressOK()));
    EXPECT_EQ(Game.PlayerNames[0], "   ");
    // Stored without its outer blanks, so it reads back empty: the next game
    // offers an empty field and the seat gets its default name.
    EXPECT_EQ(storedName(0), "");
    RunNew(PressOK());
    EXPECT_EQ(offered[0], "");
    EXPECT_EQ(Game.PlayerNames[0], "Vodivaz");
}

TEST_F(NewGameTest, AnEmptiedFieldPlaysUnderTheDefaultAndKeepsTheStoredName) {
    WriteSetting("Game", "Player1", "Stored");
    // An emptied field counts as nothing typed: the seat falls back to its default name for this
    // game, and the stored name is not overwritten.
    RunNew(Type({{0, ""}}, PressOK()));
    EXPECT_EQ(offered[0], "Stored");
    EXPECT_EQ(Game.PlayerNames[0], "Vodivaz");
    EXPECT_EQ(storedName(0), "Stored");

    RunNew(PressCancel());
    EXPECT_EQ(offered[0], "Stored");
}

TEST_F(NewGameTest, LongNamesAreCutTo49AndOfferedBackAs29) {
    const QString sixty = QString("0123456789").repeated(6);
    RunNew(Type({{2, sixty}}, PressOK()));
    // Of the sixty characters the first 49 are kept, both in the game and in the settings.
    EXPECT_EQ(Game.PlayerNames[2], sixty.first(49).toStdString());
    EXPECT_EQ(storedName(2), sixty.first(49).toStdString());

    RunNew(PressCancel());
    // The limit on reading back is shorter: of the 49 stored characters the dialog offers 29.
    EXPECT_EQ(offered[2], sixty.first(29));
}

TEST_F(NewGameTest, TypedTextIsLostOnCancelButTheKindsStay) {
    WriteSetting("Game", "Player4", "Dora");
    const GameState before = Game;
    // The steps nest from the outside in: type the name, choose the kinds, then press Cancel.
    RunNew(Type({{3, "Typed"}}, Choose({Computer, NoPlayer, Human, Computer}, PressCancel())));
    EXPECT_EQ(Game, before);
    EXPECT_EQ(storedName(3), "Dora");

    RunNew(PressCancel());
    EXPECT_EQ(offered[3], "Dora");
    // The kinds live in the dialog, which is the same object in both runs, so they outlast a
    // Cancel; the names are filled in from the settings at each showing.
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(dialog.ChosenKind(seat), (Kinds{Computer, NoPlayer, Human, Computer}[seat]));
}

TEST_F(NewGameTest, CancelLeavesEverythingAsItWas) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "game running, Yes" : "no game");
        Game = GameState{};
        if (running) setRunningGame();
        const GameState before = Game;
        // Both passes share the fixture, so the list is emptied to count this pass's questions
        // alone.
        questions.clear();
        RunNew(Type({{0, "Eve"}}, Choose({NoPlayer, NoPlayer, NoPlayer, NoPlayer}, PressCancel())));
        // The question comes only when there is a game to lose; after Yes, Cancel in the dialog
        // still keeps that game.
        EXPECT_EQ(questions.size(), running ? 1 : 0);
        EXPECT_EQ(Game, before);
        EXPECT_EQ(repaints, 0);
        EXPECT_FALSE(SettingsFileExists());
    }
}

TEST_F(NewGameTest, NoToTheQuestionKeepsTheGameWithoutShowingTheDialog) {
    setRunningGame();
    const GameState before = Game;
    // With No the command ends before the dialog, so the name and the OK prepared below are not
    // used.
    answerYes = false;
    RunNew(Type({{0, "Eve"}}, PressOK()));
    EXPECT_EQ(questions, QStringList{CancelQuestionText});
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Game, before);
    EXPECT_FALSE(SettingsFileExists());
}

TEST_F(NewGameTest, OkDuringAGameStartsANewOne) {
    setRunningGame();
    RunNew(Choose({Human, Human, Human, NoPlayer}, PressOK()));
    EXPECT_EQ(questions, QStringList{CancelQuestionText});
    EXPECT_EQ(Game.GameRunning, 1);
    EXPECT_EQ(Game.Scores, (std::array<std::int32_t, SeatCount>{}));
    EXPECT_EQ(Game.MissesLeft, (std::array<std::int32_t, SeatCount>{5, 5, 5, 5}));
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Game.RoundCounter, 1);
    EXPECT_EQ(Game.AsideSlots[0], EmptySlot);
    // The faces are those of the old game: a start clears the slots but leaves the dice showing
    // what they showed until the next throw.
    EXPECT_EQ(Game.DieFace, (std::array<std::int32_t, DiceCount>{1, 5, 3, 2, 6}));
    EXPECT_EQ(repaints, 1);
    // A game given up for a new one has no winner to announce.
    EXPECT_TRUE(winners.empty());
}

TEST_F(NewGameTest, AllSeatsNoneStartsNothingAndEndsARunningGame) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "game running" : "no game");
        Game = GameState{};
        if (running) setRunningGame();
        // Built from the state before the command, so the comparison also catches a change in a
        // field not named here, such as the scores or the dice of the running game.
        GameState expected = Game;
        expected.PlayerNames = {"Vodivaz", "Ruror", "Virivi", "Rivoz"};
        expected.PlayerKind = {NoPlayer, NoPlayer, NoPlayer, NoPlayer};
        expected.GameRunning = 0;
        RunNew(Choose({NoPlayer, NoPlayer, NoPlayer, NoPlayer}, PressOK()));
        // Only names, kinds and the running flag change: no reset, no repaint, no winner.
        EXPECT_EQ(Game, expected);
        EXPECT_EQ(repaints, 0);
        EXPECT_TRUE(winners.empty());
        EXPECT_TRUE(warnings.isEmpty());
    }
}

TEST_F(NewGameTest, AnyMixWithASeatTakenIsAccepted) {
    // Each mix comes with the seat that must begin, the first one taken: with seat 0 empty and a
    // human on seat 1 it is 1. No mix begins with a computer, which would play at once and move
    // the turn on.
    const std::vector<std::pair<Kinds, int>> cases{
        {{Human, Human, Human, Human}, 0},
        {{NoPlayer, NoPlayer, NoPlayer, Human}, 3},
        {{NoPlayer, Human, Computer, Human}, 1},
    };
    for (const auto& [kinds, first] : cases) {
        Game = GameState{};
        RunNew(Choose({kinds.begin(), kinds.end()}, PressOK()));
        EXPECT_EQ(Game.PlayerKind, kinds);
        EXPECT_EQ(Game.GameRunning, 1);
        EXPECT_EQ(Game.CurrentPlayer, first);
        EXPECT_EQ(Game.RoundCounter, 1);
    }
}

TEST_F(NewGameTest, AComputerOnTheFirstSeatPlaysBeforeTheCommandReturns) {
    RunNew(Choose({Computer, Human, NoPlayer, NoPlayer}, PressOK()));
    EXPECT_EQ(Game.GameRunning, 1);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_EQ(Game.MustThrow, 1);
    // A face of 0 would be a die that was not thrown.
    EXPECT_TRUE(std::ranges::none_of(Game.DieFace, [](std::int32_t face) { return face == 0; }));
    // A finished turn either scores or costs a miss, taking the count from 5 to 4, so one of the
    // two shows that seat 0 played.
    EXPECT_TRUE(Game.Scores[0] > 0 || Game.MissesLeft[0] == 4) << "seat 0 played no turn";
}

TEST_F(NewGameTest, FourComputersPlayTheWholeGameInsideTheCommand) {
    RunNew(Choose({Computer, Computer, Computer, Computer}, PressOK()));
    // With no human to wait for, the command returns when the game is over, so the final state can
    // be checked at once.
    EXPECT_EQ(Game.GameRunning, 0);
    ASSERT_EQ(winners.size(), 1u);
    // The winner announced must be the one that the final scores give.
    EXPECT_EQ(winners[0], FindWinner());
    EXPECT_GE(Game.Scores[winners[0]], WinningPoints);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QString::fromStdString(Game.PlayerNames[winners[0]])));
}
} // namespace
