// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tools built with this in place of their own goal solve a game to 400
// points, in a fraction of a second, so that their tests may solve.
#include "WinTableCache.h"

Rules WinTableRules(const Rules& rules) {
    constexpr int SmallGoal = 400;
    Rules small = rules;
    small.Goal = SmallGoal;
    return small;
}
