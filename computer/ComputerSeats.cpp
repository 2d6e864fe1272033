// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerSeats.h"

#include "GameState.h"

thread_local std::function<void()> SeatTurnStarting;

namespace {
thread_local bool seatsInPlay = false;
thread_local bool nextSeatDue = false;

class SeatsInPlay {
  public:
    SeatsInPlay() { seatsInPlay = true; }
    ~SeatsInPlay() {
        seatsInPlay = false;
        nextSeatDue = false;
    }
    SeatsInPlay(const SeatsInPlay&) = delete;
    SeatsInPlay& operator=(const SeatsInPlay&) = delete;
};

// Also keeps a stray call, with no game or no computer on turn, from playing.
bool computerOnTurn() {
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Computer;
}
} // namespace

void PlayComputerSeats(const std::function<void()>& playSeatOnTurn) {
    if (seatsInPlay) {
        nextSeatDue = true;
        return;
    }
    const SeatsInPlay inPlay;
    nextSeatDue = computerOnTurn();
    while (nextSeatDue) {
        nextSeatDue = false;
        if (SeatTurnStarting) SeatTurnStarting();
        playSeatOnTurn();
    }
}
