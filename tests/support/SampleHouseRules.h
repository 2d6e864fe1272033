// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

// House rules with every rule other than the game's own.
inline Rules SampleHouseRules() {
    Rules rules;
    rules.Goal = 5000;
    rules.BankMinimum = 500;
    rules.EntryMinimum = 1000;
    rules.PenaltyTurns = 3;
    rules.PenaltyPoints = 500;
    rules.Winner = WinnerRule::HighestScore;
    return rules;
}
