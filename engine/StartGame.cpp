// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"

void StartGame() {
    Game.RoundCounter = 1;
    for (int seat = 0; seat < SeatCount; ++seat) {
        Game.Scores[seat] = 0;
        Game.MissesLeft[seat] = GameRules.PenaltyTurns;
    }
    Game.AsideSlots.fill(EmptySlot);
    Game.DieState.fill(OnTable);
    Game.SelectionPoints = 0;
    Game.TurnTotal = 0;
    Game.CurrentPlayer = 0;
    Game.SelectedDie = NoDie;
    // Bounded, so that a game started without a taken seat cannot hang.
    for (int step = 0; step < SeatCount - 1 && Game.PlayerKind[Game.CurrentPlayer] == NoPlayer;
         ++step)
        ++Game.CurrentPlayer;
    Game.MustThrow = 1;
    CallHook(Hooks.RepaintBoard);
    if (Game.PlayerKind[Game.CurrentPlayer] == Computer) CallHook(Hooks.ComputerTurn);
}
