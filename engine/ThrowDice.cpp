// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"

#include <algorithm>

namespace {
// The warning that refuses this throw, or nullptr when the throw may go ahead.
const std::string* refusalOfThrow(const GameState& game) {
    // The first throw of a turn needs nothing put aside, so this check comes before those on the
    // slots.
    if (game.MustThrow == 1) return nullptr;
    if (std::ranges::all_of(game.AsideSlots, [](std::int32_t die) { return die == EmptySlot; }))
        return &NoDiceAsideWarning;
    if (game.SelectionPoints == 0) return &NoCountingDiceWarning;
    // Points alone do not suffice: a one and a single three score 100, but the three leaves
    // AllAsideCount at 0.
    if (game.AllAsideCount == 0) return &DeadDiceWarning;
    return nullptr;
}
} // namespace

void ThrowDice() {
    GameState& game = Game;
    const EngineHooks& hooks = Hooks;
    if (game.GameRunning == 0) return;
    if (const std::string* warning = refusalOfThrow(game)) {
        CallHook(hooks.ShowWarning, *warning);
        return;
    }
    game.MustThrow = 0;
    // Asked before the loop empties the slots. Putting every die back on the table makes the loop
    // roll them all, while TurnTotal keeps growing.
    if (AllDiceAside()) game.DieState.fill(OnTable);
    // Moves the points instead of copying them, since NextPlayer adds both fields together at the
    // end of the turn.
    game.TurnTotal += game.SelectionPoints;
    game.SelectionPoints = 0;
    for (int i = 0; i < DiceCount; ++i) {
        game.AsideSlots[i] = EmptySlot;
        if (game.DieState[i] == OnTable)
            game.DieFace[i] = NextRandomBelow(6) + 1;
        else if (game.DieState[i] == PutAside)
            game.DieState[i] = KeptAside;
    }
    CallHook(hooks.ScatterDice);
    CallHook(hooks.DrawDiceTable);
}
