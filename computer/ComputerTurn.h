// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Plays the whole turn of the Computer seat on turn, and of the Computer seats
// after it, until a Human seat is on turn or the game has ended.
//
// The seats are played one after the other, not one inside the other: a call
// made while a computer turn is already in play on this thread (from that
// turn's closing NextPlayer) only notes that the next turn is due, and the
// outer call plays it once the closing NextPlayer has returned. A game of
// Computer seats thus runs at the same stack depth however long it lasts.
void ComputerTurn();

// The classic computer's turn of the seat on turn alone, for PlayComputerSeats.
void PlayClassicComputerTurn();

// Pauses until the calendar's whole seconds have moved on by Delay. A calendar
// set back during the pause cannot stretch it: it also ends once Delay seconds
// have passed on the monotonic clock. Between its readings, and once more
// when the pause is over, it calls DuringPause. With a Delay of 0 it returns
// at once.
void WaitDelay();

// WaitDelay, then false when the game was dropped during the pause: a turn
// then ends on the spot, without another throw and without its closing NextPlayer.
bool PauseInRunningGame();

// Called again and again while WaitDelay pauses, never when Delay is 0. The
// program handles its window's events here, all but user input, so that the
// window answers while a computer plays; the game may be dropped meanwhile
// (the program closed). Empty, it does nothing.
extern std::function<void()> DuringPause;
