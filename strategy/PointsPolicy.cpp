// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsPolicy.h"

#include "EndAtOnce.h"

#include <array>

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

PointsPolicy::PointsPolicy() {
    values.Solve(ends);
}

const PointsPolicy& PointsPolicy::Get() {
    static const PointsPolicy policy;
    return policy;
}
