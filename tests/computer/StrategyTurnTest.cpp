// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StrategyTurn.h"
#include "ComputerSeats.h"
#include "ComputerTurn.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"
#include "Scoring.h"
#include "Strategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
// Checks the strategy player in two ways: by the average its turns bank, and by whole games in
// which it shares the table with the classic computer. The fixture needs no board, as its
// DrawDiceTable hook only scores the dice put aside, and it collects every warning, so a refused
// move shows up as a failure. This count sets how sharp the averages are: the standard error
// shrinks with its square root.
constexpr int Turns = 20000;

class StrategyTurn : public testing::Test {
  protected:
    // Refused moves and the winner message both arrive here.
    std::vector<std::string> warnings;

    void SetUp() override {
        Game = GameState{};
        Hooks = EngineHooks{};
        Hooks.ShowWarning = [this](const std::string& text) { warnings.push_back(text); };
        Hooks.DrawDiceTable = ScoreAsideDice;
    }
    void TearDown() override { Hooks = EngineHooks{}; }

    struct TurnPoints {
        double mean = 0;
        double standardError = 0;
    };

    // Plays one seat's turns with a fresh score each time and averages what they bank.
    TurnPoints playTurns(const std::function<void()>& playTurn) {
        // With a single seat taken, each turn falls to seat 0 again, whose score is read below.
        Game.PlayerKind = {Computer, NoPlayer, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        StartGame();
        // The same seed for each policy makes both averages repeatable.
        SeedRandom(1);
        double sum = 0, squares = 0;
        for (int turn = 0; turn < Turns; ++turn) {
            // The score is cleared so that it holds this turn's points alone, and the misses are
            // refilled so that failed turns do not add up.
            Game.Scores[0] = 0;
            Game.MissesLeft[0] = MissesBeforePenalty;
            playTurn();
            const double points = Game.Scores[0];
            sum += points;
            squares += points * points;
        }
        const double mean = sum / Turns;
        // Variance of one turn divided by the number of turns, then the root. A mean of 300 with a
        // mean square of 250000 gives sqrt(160000 / 20000), about 2.8 points.
        return {mean, std::sqrt((squares / Turns - mean * mean) / Turns)};
    }
};

TEST_F(StrategyTurn, ThePointsPolicyBanksWhatItExpectsAndMoreThanTheClassicComputer) {
    const TurnPoints policy = playTurns([] { PlayStrategyTurn(nullptr); });
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_NEAR(policy.mean, FreshTurnExpectedPoints(DefaultRules), 4 * policy.standardError);
    const TurnPoints classic = playTurns(ComputerTurn);
    EXPECT_GT(policy.mean, classic.mean + 4 * classic.standardError);
}

TEST_F(StrategyTurn, SeatsOfEveryKindPlayWholeGamesOneAfterTheOther) {
    const std::array<std::function<void()>, SeatCount> plays{
        PlayClassicComputerTurn, [] { PlayStrategyTurn(nullptr); }, PlayEasyTurn, nullptr};
    std::vector<int> turnsBySeat(SeatCount);
    Hooks.ComputerTurn = [&] {
        PlayComputerSeats([&] {
            ++turnsBySeat[Game.CurrentPlayer];
            plays[Game.CurrentPlayer]();
        });
    };
    Hooks.EndOfRoundCheck = EndOfRoundCheck;
    int winner = -1;
    Hooks.UpdateStatistics = [&winner](int seat) { winner = seat; };
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        winner = -1;
        std::ranges::fill(turnsBySeat, 0);
        SeedRandom(seed);
        Game.PlayerKind = {Computer, Computer, Computer, NoPlayer};
        Game.GameRunning = 1;
        StartGame();
        EXPECT_EQ(Game.GameRunning, 0) << "the game plays to its end inside StartGame";
        ASSERT_NE(winner, -1);
        EXPECT_GE(Game.Scores[winner], WinningPoints);
        EXPECT_EQ(turnsBySeat[0], turnsBySeat[1]);
        EXPECT_EQ(turnsBySeat[1], turnsBySeat[2]) << "whole rounds only";
        ASSERT_EQ(warnings.size(), 1U) << "only the winner message, no refused move";
        EXPECT_TRUE(warnings.front().starts_with("...and the winner")) << warnings.front();
        warnings.clear();
    }
}
} // namespace
