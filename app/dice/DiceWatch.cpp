// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceWatch.h"

#include "DiceRecord.h"
#include "EngineHooks.h"
#include "GameState.h"

DiceWatch::DiceWatch(std::function<void()> onChange) : changed(std::move(onChange)) {
    // A new game's board is repainted once, as it starts, and only then.
    RunAfterHook(Hooks.RepaintBoard, [this] { gameStarts(); });
    RunAfterHook(Hooks.ScatterDice, [this] { diceThrown(); });
    RunAfterHook(Hooks.UpdateStatistics, [this] { record(); });
}

DiceWatch::~DiceWatch() {
    if (unrecorded) AddToDiceRecord(game);
}

void DiceWatch::gameStarts() {
    record();
    game = {};
}

// Only a throw scatters the dice, with the new faces drawn and the dice it
// threw on the table.
void DiceWatch::diceThrown() {
    const GameState& now = Game;
    for (int die = 0; die < DiceCount; ++die) {
        const std::int32_t face = now.DieFace[die];
        if (now.DieState[die] == OnTable && face >= 1 && face <= DieFaces) ++game[face - 1];
    }
    unrecorded = true;
    if (changed) changed();
}

void DiceWatch::record() {
    if (!unrecorded) return;
    AddToDiceRecord(game);
    unrecorded = false;
    if (changed) changed();
}
