// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardDescription.h"

#include "BoardImages.h"
#include "BoardPainting.h"
#include "GameState.h"
#include "Rules.h"

// Turns the global Game state into small views returned by value, so a caller gets a snapshot that
// later throws do not change. Dice, slots and seats come in as indexes from 0 and go out numbered
// from 1.
DieView ViewOfDie(int die) {
    const bool thrown = IsFace(Game.DieFace[die]) && Game.DieState[die] != NotThrown;
    const int number = die + 1;
    // Before a turn's first throw, a die still OnTable may hold an old face; the board paints it
    // over, so it counts as not thrown here too.
    if (!thrown || (Game.DieState[die] == OnTable && Game.MustThrow == 1))
        return {.number = number};
    switch (Game.DieState[die]) {
    case PutAside:
        return {number, Game.DieFace[die], DiePlace::PutAside, false};
    case KeptAside:
        return {number, Game.DieFace[die], DiePlace::KeptAside, false};
    default:
        return {number, Game.DieFace[die], DiePlace::OnTable, Game.SelectedDie == die};
    }
}

SlotView ViewOfSlot(int slot) {
    const std::int32_t die = Game.AsideSlots[slot];
    if (!IsDie(die)) return {.number = slot + 1};
    return {slot + 1, Game.DieFace[die], die + 1};
}

TurnPointsView ViewOfTurnPoints() {
    return {Game.TurnTotal + Game.SelectionPoints, TurnPointsBankable()};
}

SeatView ViewOfSeat(int seat) {
    if (Game.PlayerKind[seat] == NoPlayer) return {.number = seat + 1};
    return {seat + 1,
            false,
            Game.PlayerNames[seat],
            Game.Scores[seat],
            HasPenalty(GameRules) ? std::optional(Game.MissesLeft[seat]) : std::nullopt,
            seat == Game.CurrentPlayer && Game.GameRunning == 1};
}
