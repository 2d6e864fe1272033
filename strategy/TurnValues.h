// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of one turn's positions under best play, worked out backwards
// from the most points banked. What ending the turn is worth comes from a
// Terminal:
//   double Failed() const;            the turn ends without points
//   double Scored(int total) const;   it banks `total` units (at least the minimum)
//   int TableEnd() const;             positions banking this many units or more...
//   double Beyond(int dice, int banked) const;  ...are worth this, known in closed form

#include "TurnModel.h"

#include <algorithm>
#include <vector>

// Positions before a throw: `dice` about to be thrown with `banked` units so far.
class TurnValues {
  public:
    template <class Terminal> void Solve(const Terminal& t);

    template <class Terminal> double BeforeThrow(const Terminal& t, int dice, int banked) const {
        return banked < end ? values[slot(dice, banked)] : t.Beyond(dice, banked);
    }

    // Ending with `units` aside after the last throw.
    template <class Terminal> static double Ending(const Terminal& t, int banked, int units) {
        return EndScores(banked, units) ? t.Scored(banked + units) : t.Failed();
    }

    // A throw of group g with `banked` units before it, played as well as it can be.
    template <class Terminal>
    double BestChoice(const Terminal& t, const ThrowGroup& g, int banked) const {
        double best = Ending(t, banked, g.endUnits.front());
        for (std::size_t i = 1; i < g.endUnits.size(); ++i)
            best = std::max(best, Ending(t, banked, g.endUnits[i]));
        for (const ContinueOption& c : g.continues)
            best = std::max(best, BeforeThrow(t, c.diceNext, banked + c.units));
        return best;
    }

  private:
    static constexpr int Stride = DiceCount + 1;
    static std::size_t slot(int dice, int banked) {
        return static_cast<std::size_t>(banked) * Stride + static_cast<std::size_t>(dice);
    }

    int end = 0;
    std::vector<double> values;
};

template <class Terminal> void TurnValues::Solve(const Terminal& t) {
    end = t.TableEnd();
    values.assign(static_cast<std::size_t>(end) * Stride, 0.0);
    for (int banked = end - 1; banked >= 0; --banked) {
        for (int dice = 1; dice <= DiceCount; ++dice) {
            double value = 0;
            for (const ThrowGroup& g : ThrowGroups(dice))
                value += g.probability * BestChoice(t, g, banked);
            values[slot(dice, banked)] = value;
        }
    }
}
