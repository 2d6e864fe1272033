// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"
#include "UnitRules.h"

#include <memory>

// The game's own rules with a goal of `units` of 50 points, for games small
// enough to solve in a test.
inline Rules GoalRules(int units, Rules rules = DefaultRules) {
    rules.Goal = units * PointsUnit;
    return rules;
}

// The two-seat solve one turn start at a time, without lanes: what SolveWinGame
// must agree with, and the measure of how much faster it is.
std::unique_ptr<WinTable> ReferenceSolveWinGame(const Rules& rules, const SolveOptions& options,
                                                int stepwisePastGoal = 0);
