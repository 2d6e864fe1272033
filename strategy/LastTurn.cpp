// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"

#include "EndAtOnce.h"

#include <algorithm>

namespace {
// When the highest score wins, the window has no top: the chance to bank `low`
// or more, [low - bank].
std::vector<double> solveReaching(const WinTable::Data& d) {
    const int lows = d.HighestWindow();
    // [dice][low - 1]; a low of 0 or less is reached already.
    std::array<std::vector<double>, DiceCount + 1> chance;
    for (int n = 1; n <= DiceCount; ++n)
        chance[n].assign(static_cast<std::size_t>(lows), 0.0);
    auto at = [&](int n, int low) {
        if (low <= 0) return ChanceToScoreEndingAtOnce(n);
        return chance[n][static_cast<std::size_t>(low - 1)];
    };
    for (int low = 1; low <= lows; ++low) {
        for (int n = 1; n <= DiceCount; ++n) {
            double c = 0;
            for (const ThrowGroup& g : ThrowGroups(n)) {
                double best = g.mostEndUnits >= low ? 1 : 0;
                for (const ContinueOption& on : g.continues)
                    best = std::max(best, at(on.diceNext, low - on.units));
                c += g.probability * best;
            }
            chance[n][static_cast<std::size_t>(low - 1)] = c;
        }
    }
    std::vector<double> lastTurn(d.LastTurnCount());
    for (int low = d.units.bank; low <= lows; ++low)
        lastTurn[static_cast<std::size_t>(low - d.units.bank)] = at(DiceCount, low);
    return lastTurn;
}
} // namespace

// Seat 1's last turn only asks for a total within a window, so its chance
// depends on how far the window lies above the points banked so far: `low`
// and `high` below count from there. Worked out once for every window.
std::vector<double> SolveLastTurns(const WinTable::Data& d) {
    if (d.units.highestWins) return solveReaching(d);
    const int lows = d.LastTurnLows();
    const std::size_t highs = d.WindowCount();
    // [dice][low - 1][high]; a low of 0 or less is reached already.
    std::array<std::vector<double>, DiceCount + 1> chance;
    for (int n = 1; n <= DiceCount; ++n)
        chance[n].assign(static_cast<std::size_t>(lows) * highs, 0.0);
    auto at = [&](int n, int low, int high) {
        if (high < 0) return 0.0;
        if (low <= 0) return LastTurnEndingAtOnce(n, high);
        return chance[n]
                     [static_cast<std::size_t>(low - 1) * highs + static_cast<std::size_t>(high)];
    };
    for (int low = 1; low <= lows; ++low) {
        for (int high = low; high < static_cast<int>(highs); ++high) {
            for (int n = 1; n <= DiceCount; ++n) {
                double c = 0;
                for (const ThrowGroup& g : ThrowGroups(n)) {
                    double best = 0;
                    for (const int u : g.endUnits)
                        if (u >= low && u <= high) best = 1;
                    for (const ContinueOption& on : g.continues)
                        best = std::max(best, at(on.diceNext, low - on.units, high - on.units));
                    c += g.probability * best;
                }
                chance[n][static_cast<std::size_t>(low - 1) * highs +
                          static_cast<std::size_t>(high)] = c;
            }
        }
    }
    std::vector<double> lastTurn(d.LastTurnCount());
    for (int low = d.units.bank; low <= lows; ++low)
        for (std::size_t high = 0; high < highs; ++high)
            lastTurn[static_cast<std::size_t>(low - d.units.bank) * highs + high] =
                at(DiceCount, low, static_cast<int>(high));
    return lastTurn;
}
