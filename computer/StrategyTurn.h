// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class WinTable;

// Plays the turn of the Computer seat on turn by the best moves of the
// strategy (the win policy with a table in a two-seat game, else the points
// policy), through ThrowDice, the aside slots and NextPlayer as a human would,
// pausing like the classic computer. The chosen dice lie in the slots with
// their own numbers.
void PlayStrategyTurn(const WinTable* table);
