// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Plays the turns of Computer seats one after the other, each by
// `playSeatOnTurn`, until a Human seat is on turn or the game has ended. A
// call made while a computer turn is in play on this thread (from that turn's
// closing NextPlayer) only notes that the next turn is due, and the outer call
// plays it once the closing NextPlayer has returned, so a game of computer
// seats runs at one stack depth however long it lasts. Seats that play in
// different ways share it by choosing their way in `playSeatOnTurn`.
void PlayComputerSeats(const std::function<void()>& playSeatOnTurn);

// Runs as each seat's turn begins, before it draws: the program keeps the game
// as it stands then, so that the turn is played again from there after a break.
// Empty, it does nothing.
extern thread_local std::function<void()> SeatTurnStarting;
