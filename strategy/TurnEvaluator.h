// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the positions of the current turn are worth to its seat under one policy.
class TurnEvaluator {
  public:
    virtual ~TurnEvaluator() = default;
    // `dice` about to be thrown with `banked` units so far.
    virtual double BeforeThrow(int dice, int banked) const = 0;
    // The turn ended with `units` aside after its last throw and `banked` before it.
    virtual double Ending(int banked, int units) const = 0;
};
