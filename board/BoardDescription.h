// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What each die, slot, the turn points box and each seat of the score board
// show now, for a screen reader; the program puts it into words.

enum class DiePlace { NotThrown, OnTable, PutAside, KeptAside };

struct DieView {
    int number = 0;        // counted from 1, in the order a screen reader lists the dice
    std::int32_t face = 0; // 1 to 6 once thrown
    DiePlace place = DiePlace::NotThrown;
    bool marked = false; // highlighted on the table
};
DieView ViewOfDie(int die);

struct SlotView {
    int number = 0;        // counted from 1, as the keys do
    std::int32_t face = 0; // the face of the die in it, 0 when empty
    int die = 0;           // that die's number, counted from 1
};
SlotView ViewOfSlot(int slot);

struct TurnPointsView {
    std::int32_t points = 0;
    bool bankable = false;
};
TurnPointsView ViewOfTurnPoints();

struct SeatView {
    int number = 0; // counted from 1
    bool empty = true;
    std::string name;
    std::int32_t score = 0;
    std::optional<std::int32_t> failedTurnsLeft; // none without a penalty
    bool onTurn = false;                         // only while a game runs
};
SeatView ViewOfSeat(int seat);
