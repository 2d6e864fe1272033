// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ComputerChoice.h"
#include "Rules.h"

#include <cstdint>

// Everything the computer looks at when it decides to throw again or to stop.
struct ThrowOutcome : ThrowChoice {
    std::int32_t banked = 0; // TurnTotal after the throw, without this throw's dice
    std::int32_t total = 0;  // TurnTotal + SelectionPoints once the chosen dice are scored
    std::int32_t minimum = DefaultRules.BankMinimum; // what the turn must reach to score
};

// True to throw again, false to end the turn.
bool ThrowAgain(const ThrowOutcome& outcome);
