// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The board in words, as a screen reader reads it out, in the language in use.

// "die showing 5, on the table", with ", marked" when highlighted; "put aside"
// or "kept aside" for the others; "die, not thrown" while the table shows none.
std::string DieDescription(int die);
// "slot 1, empty" or "slot 1, die showing 5", counting from 1 as the keys do.
std::string SlotDescription(int slot);
// "turn points 450, enough to bank" or "turn points 120, not enough".
std::string TurnPointsDescription();
// "Ann, score 1250, failed turns left 4, on turn"; "seat 2, empty".
std::string SeatDescription(int seat);
