// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrategyTurn.h"

#include "ComputerTurn.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"
#include "Strategy.h"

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

bool computerOnTurn() {
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Computer;
}

// Lays the move's dice in the slots with their own numbers and takes back the others.
void layAside(const TurnMove& move) {
    for (int i = 0; i < DiceCount; ++i) {
        if (move.aside[i]) {
            Game.DieState[i] = PutAside;
            Game.AsideSlots[i] = i;
        } else if (Game.DieState[i] == PutAside) {
            Game.DieState[i] = OnTable;
            Game.AsideSlots[i] = EmptySlot;
        }
    }
    ScoreAsideDice();
    CallHook(Hooks.DrawDiceTable);
}

// False when the game was dropped during the pause (the program closed): the
// turn then ends on the spot, without another throw and without NextPlayer.
bool pauseInRunningGame() {
    WaitDelay();
    return Game.GameRunning == 1;
}
} // namespace

void PlayStrategyTurn(const WinTable* table) {
    if (!pauseInRunningGame()) return;
    ThrowDice();
    for (;;) {
        if (!pauseInRunningGame()) return;
        const TurnMove move = Advise(Game, table).move;
        layAside(move);
        if (!pauseInRunningGame()) return;
        // The adviser only gives moves the engine takes; a refusal would end the turn here.
        if (!move.throwAgain || !IsLegalMove(Game, move)) break;
        ThrowDice();
    }
    NextPlayer();
}

void PlayComputerSeats(const std::function<void()>& playSeatOnTurn) {
    if (seatsInPlay) {
        nextSeatDue = true;
        return;
    }
    const SeatsInPlay inPlay;
    nextSeatDue = computerOnTurn();
    while (nextSeatDue) {
        nextSeatDue = false;
        playSeatOnTurn();
    }
}
