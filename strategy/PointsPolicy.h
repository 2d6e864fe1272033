// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TurnValues.h"

// The play that banks the most points on average, turn by turn, for a turn
// that must bank `minimum` units to score.
class PointsPolicy {
  public:
    static const PointsPolicy& For(int minimum);

    // Points banked on average from `dice` about to be thrown with `banked` units so far.
    double BeforeThrow(int dice, int banked) const {
        return values.BeforeThrow(ends, dice, banked);
    }
    double Ending(int banked, int units) const { return TurnValues::Ending(ends, banked, units); }

    // Banked units beyond which the best play ends at the first chance with the
    // most it can; the values there are exact lines in the points banked.
    static constexpr int TableUnits = 8000;

    struct Ends {
        int minimum = 0;
        double Failed() const { return 0; }
        int Minimum() const { return minimum; }
        double Scored(int total) const { return static_cast<double>(total) * PointsUnit; }
        int TableEnd() const { return TableUnits; }
        double Beyond(int dice, int banked) const;
    };

  private:
    explicit PointsPolicy(int minimum);
    Ends ends;
    TurnValues values;
};
