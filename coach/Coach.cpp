// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coach.h"

#include <algorithm>

namespace {
double measure(const MoveValue& value, bool byWinChance) {
    return byWinChance ? value.winChance.value_or(0) : value.expectedTurnPoints;
}
} // namespace

DecisionCost CostOfDecision(const GameState& game, const Rules& rules, const TurnMove& made,
                            const WinTable* table) {
    const Advice advice = Advise(game, rules, table);
    DecisionCost decision;
    decision.byWinChance = advice.byWinPolicy;
    decision.best = advice.move;
    const double best = measure(advice.now, advice.byWinPolicy);
    const double value = measure(EvaluateMove(game, rules, made, table), advice.byWinPolicy);
    decision.cost = std::max(0.0, best - value);
    return decision;
}

SeatReview ReviewOf(const std::vector<CoachedDecision>& decisions, int seat) {
    SeatReview review;
    review.byWinChance = std::ranges::any_of(decisions, [seat](const CoachedDecision& d) {
        return d.seat == seat && d.cost.byWinChance;
    });
    for (const CoachedDecision& d : decisions) {
        if (d.seat != seat) continue;
        ++review.decisions;
        if (d.cost.cost <= BestWithin) ++review.best;
        if (d.cost.byWinChance != review.byWinChance || d.cost.cost <= BestWithin) continue;
        review.totalCost += d.cost.cost;
        review.costliest.push_back({d.round, d.cost.cost});
    }
    // The earlier of two equal costs first.
    std::ranges::stable_sort(review.costliest, std::ranges::greater{}, &CostlyDecision::cost);
    if (review.costliest.size() > CostliestShown) review.costliest.resize(CostliestShown);
    return review;
}
