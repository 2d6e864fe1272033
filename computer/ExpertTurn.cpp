// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpertTurn.h"

#include "ComputerTurn.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"
#include "Strategy.h"

namespace {
void playTurn(const WinTable* table) {
    WaitDelay();
    bool throwAgain = true;
    while (throwAgain) {
        ThrowDice();
        WaitDelay();
        const TurnMove move = Advise(Game, table).move;
        // Each chosen die lies in the slot with its own number, as the classic computer's do.
        for (int i = 0; i < DiceCount; ++i) {
            if (!move.aside[i]) continue;
            Game.DieState[i] = PutAside;
            Game.AsideSlots[i] = i;
        }
        ScoreAsideDice();
        CallHook(Hooks.DrawDiceTable);
        WaitDelay();
        throwAgain = move.throwAgain;
    }
    NextPlayer();
}
} // namespace

void ExpertComputerTurn(const WinTable* table) {
    PlayComputerSeats([table] { playTurn(table); });
}
