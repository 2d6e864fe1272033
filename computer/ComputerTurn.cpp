// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerTurn.h"

#include "BranchFree.h"
#include "ComputerDecision.h"
#include "ComputerSeats.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"

namespace {
// Each chosen die lies in the slot with its own number.
void placeChosenDice(GameState& game) {
    // With dice 0 and 3 PutAside, slots 0 and 3 receive 0 and 3; the other slots keep what they
    // held.
    for (int i = 0; i < DiceCount; ++i)
        game.AsideSlots[i] = PickWithoutBranch(game.DieState[i] == PutAside, i, game.AsideSlots[i]);
}
} // namespace

bool PauseInRunningGame() {
    WaitDelay();
    return Game.GameRunning == 1;
}

void PlayClassicComputerTurn() {
    GameState& game = Game;
    const EngineHooks& hooks = Hooks;
    bool throwAgain = true;
    if (!PauseInRunningGame()) return;
    while (throwAgain) {
        ThrowDice();
        const std::int32_t banked = game.TurnTotal;
        if (!PauseInRunningGame()) return;
        const ThrowChoice choice = ChooseDice();
        placeChosenDice(game);
        ScoreAsideDice();
        CallHook(hooks.DrawDiceTable);
        if (!PauseInRunningGame()) return;
        throwAgain = ThrowAgain({choice, banked, game.TurnTotal + game.SelectionPoints,
                                 TurnMinimum(GameRules, game.Scores[game.CurrentPlayer])});
    }
    NextPlayer();
}

void ComputerTurn() {
    PlayComputerSeats(PlayClassicComputerTurn);
}
