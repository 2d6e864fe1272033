// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The computer's margin above the points a turn must reach is drawn from 0 to this less one.
constexpr std::int32_t MarginRange = 400;

// What the computer's choice left after a throw.
struct ThrowChoice {
    int free = 0;            // dice on the table once the throw's combination was put aside
    int chosen = 0;          // dice put aside from this throw
    int left = 0;            // dice still on the table
    std::int32_t margin = 0; // drawn only with three or more free dice and one chosen
};

// Puts aside the throw's combination and then its 1s and 5s, drawing the coin
// and the margin where the rules need them. Only sets DieState to PutAside.
ThrowChoice ChooseDice();
