// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The board in words, as a screen reader reads it out, in the language in use.

// "die 2 showing 5": the die by its number, so that two dice of one face stay
// apart, counting from 1 in the order a screen reader lists them.
std::string DieName(int die, int face);
// "die 2 showing 5, on the table", with ", marked" when highlighted; "put aside"
// or "kept aside" for the others; "die 2, not thrown" while the table shows none.
std::string DieDescription(int die);
// "slot 1, empty" or "slot 1, die 2 showing 5", counting from 1 as the keys do.
std::string SlotDescription(int slot);
// "turn points 450, enough to bank" or "turn points 120, not enough".
std::string TurnPointsDescription();
// "Ann, score 1250, failed turns left 4, on turn" while a game runs; "seat 2, empty".
std::string SeatDescription(int seat);
