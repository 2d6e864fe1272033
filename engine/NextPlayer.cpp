// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"

#include <algorithm>

namespace {
void settleTurn(GameState& game, const Rules& rules) {
    const int seat = game.CurrentPlayer;
    if (!IsSeat(seat)) return;
    const std::int32_t turnPoints = game.SelectionPoints + game.TurnTotal;
    if (game.SelectionPoints > 0 && turnPoints >= TurnMinimum(rules, game.Scores[seat])) {
        game.Scores[seat] += turnPoints;
        game.MissesLeft[seat] = rules.PenaltyTurns;
        return;
    }
    if (!HasPenalty(rules)) return;
    if (--game.MissesLeft[seat] <= 0) {
        game.MissesLeft[seat] = rules.PenaltyTurns;
        game.Scores[seat] = std::max(0, game.Scores[seat] - rules.PenaltyPoints);
    }
}

// Moves the turn to the next taken seat, closing the round when it passes seat 3.
void passTurn(GameState& game, const EngineHooks& hooks) {
    // At most one lap: a hook that emptied every seat cannot make this spin.
    for (int step = 0; step < SeatCount; ++step) {
        if (!IsSeat(++game.CurrentPlayer)) {
            game.CurrentPlayer = 0;
            ++game.RoundCounter;
            CallHook(hooks.EndOfRoundCheck);
        }
        if (game.PlayerKind[game.CurrentPlayer] != NoPlayer) return;
    }
}
} // namespace

void NextPlayer() {
    GameState& game = Game;
    const EngineHooks& hooks = Hooks;
    if (game.GameRunning == 0) return;
    if (game.MustThrow == 1) {
        CallHook(hooks.ShowWarning, NoThrowWarning);
        return;
    }
    if (AllDiceAside()) {
        CallHook(hooks.ShowWarning, AllAsideWarning);
        return;
    }
    settleTurn(game, GameRules);
    game.SelectionPoints = 0;
    game.TurnTotal = 0;
    passTurn(game, hooks);
    CallHook(hooks.DrawScoreBoard);
    game.MustThrow = 1;
    game.AsideSlots.fill(EmptySlot);
    game.DieState.fill(OnTable);
    game.SelectedDie = NoDie;
    CallHook(hooks.DrawDiceTable);
    if (game.GameRunning == 1 && IsSeat(game.CurrentPlayer) &&
        game.PlayerKind[game.CurrentPlayer] == Computer)
        CallHook(hooks.ComputerTurn);
}
