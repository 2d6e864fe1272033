// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Coach.h"

#include "StandInTable.h"
#include "Strategy.h"

#include <gtest/gtest.h>

namespace {
constexpr double Exact = 1e-12;

// Seat 0 on turn with 300 points from earlier throws of the turn, and a throw
// whose only scoring die is the 1 of die 0: ending now banks 400 for sure.
GameState oneScoringDie(std::array<SeatKind, SeatCount> kinds) {
    GameState game;
    game.PlayerKind = kinds;
    game.GameRunning = 1;
    game.RoundCounter = 1;
    game.MissesLeft = {MissesBeforePenalty, MissesBeforePenalty, MissesBeforePenalty,
                       MissesBeforePenalty};
    game.TurnTotal = 300;
    game.DieFace = {1, 2, 2, 3, 6};
    game.DieState = {OnTable, OnTable, OnTable, OnTable, OnTable};
    return game;
}

constexpr TurnMove EndWithTheOne{{true, false, false, false, false}, false};
constexpr TurnMove ThrowOnWithTheOne{{true, false, false, false, false}, true};
constexpr std::array<SeatKind, SeatCount> TwoSeats{Human, Computer, NoPlayer, NoPlayer};
constexpr std::array<SeatKind, SeatCount> ThreeSeats{Human, Computer, Computer, NoPlayer};

TEST(CoachTest, InATwoSeatGameADecisionCostsItsDifferenceInTheTablesChance) {
    const auto table = StandInTable();
    const GameState game = oneScoringDie(TwoSeats);
    const Advice advice = Advise(game, DefaultRules, table.get());
    ASSERT_TRUE(advice.byWinPolicy);
    // Ending hands the turn to seat 1 at 400 to 0: seat 0 wins what seat 1 does not.
    const double ended =
        1 - table->TurnStartWinChance(1, {400, 0}, {MissesBeforePenalty, MissesBeforePenalty});
    for (const TurnMove& made : {EndWithTheOne, ThrowOnWithTheOne, advice.move}) {
        const DecisionCost cost = CostOfDecision(game, DefaultRules, made, table.get());
        EXPECT_TRUE(cost.byWinChance);
        EXPECT_EQ(cost.best, advice.move);
        const double value = made == EndWithTheOne
                                 ? ended
                                 : *EvaluateMove(game, DefaultRules, made, table.get()).winChance;
        EXPECT_NEAR(cost.cost, *advice.now.winChance - value, Exact);
    }
    EXPECT_EQ(CostOfDecision(game, DefaultRules, advice.move, table.get()).cost, 0)
        << "the best costs nothing";
}

TEST(CoachTest, InThreeSeatsADecisionCostsTheTurnsExpectedPoints) {
    const GameState game = oneScoringDie(ThreeSeats);
    const Advice advice = Advise(game, DefaultRules, nullptr);
    ASSERT_FALSE(advice.byWinPolicy);
    const DecisionCost ended = CostOfDecision(game, DefaultRules, EndWithTheOne, nullptr);
    EXPECT_FALSE(ended.byWinChance);
    EXPECT_NEAR(ended.cost, advice.now.expectedTurnPoints - 400, Exact);
    EXPECT_EQ(CostOfDecision(game, DefaultRules, advice.move, nullptr).cost, 0);
    // With a table a three-seat game is still coached in points.
    const auto table = StandInTable();
    EXPECT_FALSE(CostOfDecision(game, DefaultRules, EndWithTheOne, table.get()).byWinChance);
}

CoachedDecision decided(int seat, std::int32_t round, double cost, bool byWinChance = true) {
    return {seat, round, {byWinChance, cost, {}}};
}

TEST(CoachTest, TheReviewCountsASeatsDecisionsAndNamesTheThreeCostliest) {
    const std::vector<CoachedDecision> game{
        decided(0, 1, 0),     decided(1, 1, 0.5),         decided(0, 2, 0.010),
        decided(0, 3, 0.002), decided(0, 4, 0),           decided(0, 5, 0.030),
        decided(0, 6, 0.010), decided(0, 7, 12.0, false), decided(0, 8, 0.001),
    };
    const SeatReview review = ReviewOf(game, 0);
    EXPECT_EQ(review.decisions, 8);
    EXPECT_EQ(review.best, 2);
    EXPECT_TRUE(review.byWinChance);
    EXPECT_NEAR(review.totalCost, 0.053, Exact) << "the points before the table are left out";
    ASSERT_EQ(review.costliest.size(), CostliestShown);
    EXPECT_EQ(review.costliest[0].round, 5);
    EXPECT_EQ(review.costliest[1].round, 2) << "of two equal costs the earlier";
    EXPECT_EQ(review.costliest[2].round, 6);

    const SeatReview other = ReviewOf(game, 1);
    EXPECT_EQ(other.decisions, 1);
    EXPECT_EQ(other.costliest.size(), 1U);
    EXPECT_EQ(ReviewOf(game, 2).decisions, 0);
}
} // namespace
