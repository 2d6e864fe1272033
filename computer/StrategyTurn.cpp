// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrategyTurn.h"

#include "ComputerTurn.h"
#include "EasyPolicy.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "ManySeats.h"
#include "Scoring.h"
#include "Strategy.h"

namespace {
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
} // namespace

void PlayTurnByMoves(const std::function<TurnMove(const GameState&)>& choose) {
    if (!PauseInRunningGame()) return;
    ThrowDice();
    for (;;) {
        if (!PauseInRunningGame()) return;
        const TurnMove move = choose(Game);
        layAside(move);
        if (!PauseInRunningGame()) return;
        // The policies only give moves the engine takes; a refusal would end the turn here.
        if (!move.throwAgain || !IsLegalMove(Game, move)) break;
        ThrowDice();
    }
    NextPlayer();
}

void PlayStrategyTurn(const WinTable* table) {
    PlayTurnByMoves([table](const GameState& game) { return ExpertMove(game, GameRules, table); });
}

void PlayEasyTurn() {
    PlayTurnByMoves(EasyMove);
}
