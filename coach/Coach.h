// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The coach: what each decision of a player was worth against the best one,
// by the policy the hint follows, and a review of a seat's decisions over a
// game. Plain C++ without Qt; the program words it.

#include "GameState.h"
#include "Strategy.h"

#include <cstdint>
#include <vector>

// A decision of the seat on turn after a throw: the dice aside as they lie,
// with a throw (throwAgain) or the end of the turn.
struct DecisionCost {
    // Measured in the chance to win (0 to 1) by the win policy, in a two-seat
    // game with a table; else in the points the turn banks on average.
    bool byWinChance = false;
    double cost = 0; // the best decision's value less this one's, never below 0
    TurnMove best;   // the best decision
};

// For a game in progress after a throw, and a decision the engine accepts.
DecisionCost CostOfDecision(const GameState& game, const Rules& rules, const TurnMove& made,
                            const WinTable* table);

// Within this the decision counts as the best: the values are sums of many
// small terms, so a tie may differ in the last bits.
constexpr double BestWithin = 1e-9;

struct CoachedDecision {
    int seat = 0;
    std::int32_t round = 0;
    DecisionCost cost;
};

struct CostlyDecision {
    std::int32_t round = 0;
    double cost = 0;
};

constexpr std::size_t CostliestShown = 3;

// A seat's decisions over a game. The costs are summed in one measure: the
// chance to win when any decision was measured so (a two-seat game once its
// table is ready), else the turn's points; decisions of the other measure
// count among the decisions but not in the cost.
struct SeatReview {
    int decisions = 0;
    int best = 0;
    bool byWinChance = false;
    double totalCost = 0;
    std::vector<CostlyDecision> costliest; // at most CostliestShown, the costliest first
};

SeatReview ReviewOf(const std::vector<CoachedDecision>& decisions, int seat);
