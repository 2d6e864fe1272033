// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of one turn's positions under best play, worked out backwards
// from the most points banked. What ending the turn is worth comes from a
// Terminal:
//   double Failed() const;            the turn ends without points
//   int Minimum() const;              the units a turn must bank to score
//   double Scored(int total) const;   it banks `total` units (at least the minimum)
//   int TableEnd() const;             positions banking this many units or more...
//   double Beyond(int dice, int banked) const;  ...are worth this, known in closed form

#include "TurnModel.h"

#include <algorithm>
#include <vector>

// The throw groups of every number of dice laid out for the inner loop.
struct FlatThrowGroups {
    static constexpr int Stride = DiceCount + 1;

    // Every choice of a group as the place of its value, counted from the
    // position it is made in: units * Stride + dice thrown next, or + 0 for
    // ending the turn with something aside. Padded with repeats to a multiple
    // of OptionsAtOnce, which the maximum does not mind.
    static constexpr int OptionsAtOnce = 4;
    struct Group {
        double probability;
        int begin, end; // in options
    };
    std::array<std::vector<Group>, DiceCount + 1> groups;
    std::vector<int> options;
    // The most units a choice adds: [dice thrown next], and [0] for an end.
    std::array<int, DiceCount + 1> mostUnits{};

    static const FlatThrowGroups& Get();
};

// Positions before a throw: `dice` about to be thrown with `banked` units so far.
class TurnValues {
  public:
    template <class Terminal> void Solve(const Terminal& t);

    template <class Terminal> double BeforeThrow(const Terminal& t, int dice, int banked) const {
        return banked < end ? values[slot(dice, banked)] : t.Beyond(dice, banked);
    }

    // Ending with `units` aside after the last throw.
    template <class Terminal> static double Ending(const Terminal& t, int banked, int units) {
        return EndScores(banked, units, t.Minimum()) ? t.Scored(banked + units) : t.Failed();
    }

  private:
    static constexpr int Stride = FlatThrowGroups::Stride;
    static std::size_t slot(int dice, int banked) {
        return static_cast<std::size_t>(banked) * Stride + static_cast<std::size_t>(dice);
    }

    int end = 0;
    // [slot(dice, banked)], banked up to a throw beyond end; dice 0 holds the value of
    // ending with a total of `banked` units and something aside.
    std::vector<double> values;
};

template <class Terminal> void TurnValues::Solve(const Terminal& t) {
    end = t.TableEnd();
    const FlatThrowGroups& flat = FlatThrowGroups::Get();
    // Only the places a choice can reach are filled.
    values.resize(static_cast<std::size_t>(end + MostUnitsOfAThrow) * Stride);
    const double failed = t.Failed();
    for (int total = 0; total < end + flat.mostUnits[0]; ++total)
        values[slot(0, total)] = total >= t.Minimum() ? t.Scored(total) : failed;
    for (int dice = 1; dice <= DiceCount; ++dice)
        for (int banked = end; banked < end + flat.mostUnits[dice]; ++banked)
            values[slot(dice, banked)] = t.Beyond(dice, banked);

    const int* options = flat.options.data();
    for (int banked = end - 1; banked >= 0; --banked) {
        const double* here = values.data() + slot(0, banked);
        for (int dice = 1; dice <= DiceCount; ++dice) {
            double value = 0;
            for (const FlatThrowGroups::Group& g : flat.groups[dice]) {
                // Ending with nothing that counts is always allowed, and fails.
                double b0 = failed, b1 = failed, b2 = failed, b3 = failed;
                for (const int *o = options + g.begin, *last = options + g.end; o < last;
                     o += FlatThrowGroups::OptionsAtOnce) {
                    b0 = std::max(b0, here[o[0]]);
                    b1 = std::max(b1, here[o[1]]);
                    b2 = std::max(b2, here[o[2]]);
                    b3 = std::max(b3, here[o[3]]);
                }
                value += g.probability * std::max(std::max(b0, b1), std::max(b2, b3));
            }
            values[slot(dice, banked)] = value;
        }
    }
}
