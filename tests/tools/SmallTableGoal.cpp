// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tools built with this in place of their own goal solve a game to 400
// points, in a fraction of a second, so that their tests may solve.
#include "WinTableCache.h"

int WinTableGoal() {
    constexpr int SmallGoal = 8;
    return SmallGoal;
}
