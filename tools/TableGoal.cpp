// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnModel.h"
#include "WinTableCache.h"

int WinTableGoal() {
    return WinningPoints / PointsUnit;
}
