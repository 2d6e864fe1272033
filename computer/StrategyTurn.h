// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class WinTable;

// Plays the turn of the Computer seat on turn by the best moves of the
// strategy (the win policy with a table in a two-seat game, else the points
// policy), through ThrowDice, the aside slots and NextPlayer as a human would,
// pausing like the classic computer. The chosen dice lie in the slots with
// their own numbers.
void PlayStrategyTurn(const WinTable* table);

// Plays the turns of Computer seats one after the other, each by
// `playSeatOnTurn`, until a Human seat is on turn or the game has ended. Meant
// as the ComputerTurn hook where seats play in different ways: a call made
// from inside a turn's closing NextPlayer only notes that the next turn is
// due, so a game of computer seats runs at one stack depth however long it lasts.
void PlayComputerSeats(const std::function<void()>& playSeatOnTurn);
