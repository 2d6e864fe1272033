// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndAtOnce.h"

#include "TurnModel.h"

#include <array>

double ChanceToScoreEndingAtOnce(int dice) {
    static const std::array<double, DiceCount + 1> chances = [] {
        std::array<double, DiceCount + 1> c{};
        // A forced throw goes on with five dice: first the five-dice chance s,
        // from s = ends + forced * s.
        auto solve = [&](int n) {
            double ends = 0, forced = 0;
            for (const ThrowGroup& g : ThrowGroups(n)) {
                if (g.fewestEndUnits > 0)
                    ends += g.probability;
                else if (IsForced(g))
                    forced += g.probability;
            }
            return n == DiceCount ? ends / (1 - forced) : ends + forced * c[DiceCount];
        };
        c[DiceCount] = solve(DiceCount);
        for (int n = 1; n < DiceCount; ++n)
            c[n] = solve(n);
        return c;
    }();
    return chances[dice];
}
