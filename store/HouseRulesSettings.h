// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

// The house rules chosen for the next new game, kept in rollamo.ini in a
// section of their own that a Windows copy of the game does not read.

// The rules stored; the defaults when none are, or when what is stored is not
// a rule set a table may choose (a file edited by hand, say).
Rules ReadHouseRules();

// Stores the rules. Nothing is written when they are the ones stored already,
// so a file that never held house rules stays as it is with the defaults.
void WriteHouseRules(const Rules& rules);
