// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

thread_local GameState Game;

bool AllDiceAside() {
    // Without a branch for each die: which dice are aside cannot be foreseen.
    bool allAside = true;
    for (DieStatus s : Game.DieState)
        allAside &= s == PutAside || s == KeptAside;
    return allAside;
}
