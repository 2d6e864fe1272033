// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManySeats.h"

#include "StandInTable.h"
#include "Strategy.h"

#include <gtest/gtest.h>

namespace {
// Seat 1 on turn after its first throw, one opponent ahead and one far
// behind: by the stand-in table, whose chances favour the seat ahead, the one
// ahead is the seat to beat. Near the goal the two pairs are played apart.
GameState threeSeats(std::array<std::int32_t, SeatCount> scores) {
    GameState game;
    game.PlayerKind = {Computer, Computer, Computer, NoPlayer};
    game.GameRunning = 1;
    game.RoundCounter = 5;
    game.CurrentPlayer = 1;
    game.Scores = scores;
    game.MissesLeft = {MissesBeforePenalty, MissesBeforePenalty, MissesBeforePenalty,
                       MissesBeforePenalty};
    game.TurnTotal = 350;
    game.DieFace = {1, 5, 5, 2, 3};
    game.DieState = {OnTable, OnTable, OnTable, OnTable, OnTable};
    return game;
}

GameState alone(GameState game, int opponent) {
    for (int seat = 0; seat < SeatCount; ++seat)
        if (seat != opponent && seat != game.CurrentPlayer) game.PlayerKind[seat] = NoPlayer;
    return game;
}

TEST(ManySeatsTest, PlaysTheTwoSeatGameAgainstTheSeatItIsLeastLikelyToBeat) {
    const auto table = StandInTable();
    for (const auto& [scores, dangerous] :
         {std::pair{std::array<std::int32_t, SeatCount>{9000, 8000, 1000, 0}, 0},
          std::pair{std::array<std::int32_t, SeatCount>{1000, 8000, 9000, 0}, 2}}) {
        const GameState game = threeSeats(scores);
        EXPECT_EQ(ExpertMove(game, DefaultRules, table.get()),
                  Advise(alone(game, dangerous), DefaultRules, table.get()).move)
            << "seat " << dangerous;
        EXPECT_NE(Advise(alone(game, 0), DefaultRules, table.get()).move,
                  Advise(alone(game, 2), DefaultRules, table.get()).move)
            << "the two pairs are played differently";
    }
}

TEST(ManySeatsTest, WithTwoSeatsOrWithoutATableItIsTheAdvice) {
    const auto table = StandInTable();
    const GameState game = threeSeats({8000, 3000, 1000, 0});
    EXPECT_EQ(ExpertMove(game, DefaultRules, nullptr), Advise(game, DefaultRules, nullptr).move);
    const GameState two = alone(game, 2);
    EXPECT_EQ(ExpertMove(two, DefaultRules, table.get()),
              Advise(two, DefaultRules, table.get()).move);
}
} // namespace
