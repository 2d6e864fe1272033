// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsPolicy.h"

#include "EndAtOnce.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace {
// Points a turn ending at the first chance with the most it can adds on
// average beyond what it has banked, counting only the turns that score.
double expectedGainEndingAtOnce(int dice) {
    static const std::array<double, DiceCount + 1> gains = [] {
        std::array<double, DiceCount + 1> gain{};
        // A forced throw puts everything aside and goes on with five dice, whose
        // gain g comes from g = ends + forced part * (units + g).
        auto solve = [&](int n) {
            double ends = 0, forcedChance = 0, forcedUnits = 0;
            for (const ThrowGroup& g : ThrowGroups(n)) {
                if (g.fewestEndUnits > 0) {
                    ends += g.probability * g.mostEndUnits;
                } else if (IsForced(g)) {
                    forcedChance += g.probability;
                    forcedUnits += g.probability * g.continues.front().units;
                }
            }
            const double fiveDice = ChanceToScoreEndingAtOnce(DiceCount);
            if (n == DiceCount) return (ends + forcedUnits * fiveDice) / (1 - forcedChance);
            return ends + forcedUnits * fiveDice + forcedChance * gain[DiceCount];
        };
        gain[DiceCount] = solve(DiceCount);
        for (int n = 1; n < DiceCount; ++n)
            gain[n] = solve(n);
        return gain;
    }();
    return gains[dice];
}
} // namespace

double PointsPolicy::Ends::Beyond(int dice, int banked) const {
    return ChanceToScoreEndingAtOnce(dice) * banked * PointsUnit +
           expectedGainEndingAtOnce(dice) * PointsUnit;
}

PointsPolicy::PointsPolicy(int minimum) : ends{minimum} {
    values.Solve(ends);
}

const PointsPolicy& PointsPolicy::For(int minimum) {
    // Each thread asks again and again for the same one or two.
    thread_local int lastMinimum = -1;
    thread_local const PointsPolicy* last = nullptr;
    if (minimum == lastMinimum) return *last;
    static std::mutex made;
    static std::map<int, std::unique_ptr<const PointsPolicy>> policies;
    const std::scoped_lock lock(made);
    auto& policy = policies[minimum];
    if (!policy) policy.reset(new PointsPolicy(minimum));
    lastMinimum = minimum;
    last = policy.get();
    return *last;
}
