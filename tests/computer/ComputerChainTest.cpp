// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DicePlaces.h"
#include "ScriptedTurnFixture.h"

#include <algorithm>

namespace {
// Every throw of these tests scores nothing, so each computer turn is one failed throw.
using ComputerChainTest = ScriptedTurnTest;

TEST_F(ComputerChainTest, ChainOfComputerSeatsReturnsOnlyWhenAHumanIsOnTurn) {
    Game.PlayerKind = {Computer, Computer, Human, Computer};
    Game.GameRunning = 1;
    StartGame();
    EXPECT_EQ(events, "rrTrrCrrErrTrrCrrE");
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_EQ(Game.MustThrow, 1);
    EXPECT_EQ(Game.MissesLeft, (std::array<std::int32_t, SeatCount>{4, 4, 5, 5}));

    // The human's turn hands on to seat 3, and through the end of the round
    // to seats 0 and 1, before the human's "Next Player" returns.
    events.clear();
    ThrowDice();
    NextPlayer();
    EXPECT_EQ(std::ranges::count(events, 'E'), 4);
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_EQ(Game.RoundCounter, 2);
    EXPECT_EQ(Game.MissesLeft, (std::array<std::int32_t, SeatCount>{3, 3, 4, 4}));
    EXPECT_EQ(Game.GameRunning, 1);
}

TEST_F(ComputerChainTest, AComputerSeatAfterAWinningRoundPlaysNoTurn) {
    Game.PlayerKind = {Computer, Computer, NoPlayer, NoPlayer};
    Game.Scores = {12000, 0, 0, 0};
    Game.MissesLeft = {5, 5, 5, 5};
    Game.GameRunning = 1;
    Game.RoundCounter = 4;
    Game.CurrentPlayer = 1;
    Game.DieState.fill(OnTable);
    Game.MustThrow = 1;
    ComputerTurn();
    EXPECT_EQ(events, "rrTrrCrrE");
    EXPECT_EQ(winners, std::vector<int>{0});
    EXPECT_EQ(Game.GameRunning, 0);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Game.RoundCounter, 5);
}

TEST_F(ComputerChainTest, NothingIsPlayedWithoutAComputerOnTurn) {
    for (const auto& [running, kind] : {std::pair{0, Computer}, std::pair{1, Human}}) {
        Game = GameState{};
        Game.PlayerKind = {kind, Computer, NoPlayer, NoPlayer};
        Game.DieState.fill(OnTable);
        Game.MustThrow = 1;
        Game.GameRunning = running;
        const GameState before = Game;
        ComputerTurn();
        EXPECT_EQ(Game, before);
        EXPECT_EQ(events, "");
    }
}

// The depth of ComputerTurn calls at which each throw is played: a game of
// computer seats must not go one level deeper for every turn.
TEST_F(ComputerChainTest, FourComputerSeatsPlayEveryTurnAtTheSameDepth) {
    int depth = 0;
    int deepestThrow = 0;
    Hooks.ComputerTurn = [&depth] {
        ++depth;
        ComputerTurn();
        --depth;
    };
    Hooks.ScatterDice = [&] {
        deepestThrow = std::max(deepestThrow, depth);
        ScatterDice(nullptr);
    };
    Hooks.DrawDiceTable = ScoreAsideDice;
    Hooks.DrawScoreBoard = nullptr;
    std::int32_t longestGame = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        Game = GameState{};
        SetStartPlaces();
        SeedRandom(seed);
        Game.PlayerKind = {Computer, Computer, Computer, Computer};
        Game.GameRunning = 1;
        StartGame();
        ASSERT_EQ(Game.GameRunning, 0) << "seed " << seed;
        longestGame = std::max(longestGame, Game.RoundCounter);
    }
    EXPECT_EQ(winners.size(), 100U);
    EXPECT_EQ(deepestThrow, 1);
    EXPECT_GT(longestGame, 20) << "the games are too short to show a deeper stack";
}
} // namespace
