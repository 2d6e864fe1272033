// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardDescription.h"

#include "BoardImages.h"
#include "BoardPainting.h"
#include "GameState.h"

namespace {
// Counted from 1, as on the keys.
std::string number(int index) {
    return std::to_string(index + 1);
}

std::string showing(int die) {
    return DieName(die, Game.DieFace[die]);
}
} // namespace

std::string DieName(int die, int face) {
    return "die " + number(die) + " showing " + std::to_string(face);
}

std::string DieDescription(int die) {
    const bool thrown = IsFace(Game.DieFace[die]) && Game.DieState[die] != NotThrown;
    if (!thrown || (Game.DieState[die] == OnTable && Game.MustThrow == 1))
        return "die " + number(die) + ", not thrown";
    switch (Game.DieState[die]) {
    case PutAside:
        return showing(die) + ", put aside";
    case KeptAside:
        return showing(die) + ", kept aside";
    default:
        return showing(die) + ", on the table" + (Game.SelectedDie == die ? ", marked" : "");
    }
}

std::string SlotDescription(int slot) {
    const std::int32_t die = Game.AsideSlots[slot];
    return "slot " + number(slot) + ", " + (IsDie(die) ? showing(die) : "empty");
}

std::string TurnPointsDescription() {
    return "turn points " + std::to_string(Game.TurnTotal + Game.SelectionPoints) +
           (TurnPointsBankable() ? ", enough to bank" : ", not enough");
}

std::string SeatDescription(int seat) {
    if (Game.PlayerKind[seat] == NoPlayer) return "seat " + number(seat) + ", empty";
    return Game.PlayerNames[seat] + ", score " + std::to_string(Game.Scores[seat]) +
           ", failed turns left " + std::to_string(Game.MissesLeft[seat]) +
           (seat == Game.CurrentPlayer && Game.GameRunning == 1 ? ", on turn" : "");
}
