// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <array>
#include <bitset>
#include <string>

class WinTable;

struct Hint {
    std::bitset<DiceCount> marked; // the dice the best play has aside, wherever they lie
    bool throwNext = true;         // throw (again), or end the turn
    std::string text;              // as shown beside the rings on the dice
    std::string spoken; // the same for a screen reader, each die named as the board names it
};

// The dice named as the hint names them: by their faces on the screen, where
// the rings show which, and as the board's items name them when spoken.
std::string DiceList(const GameState& game, const std::array<bool, DiceCount>& which, bool spoken);

// Exactly two seats taken: the game the win policy plays.
bool IsTwoSeatGame(const GameState& game);

// The hint for the seat on turn in game, a game in progress with a throw or
// before the turn's first. With table, a two-seat game is advised by the win
// policy; without, by the points policy, and tableComing says that the win
// policy's advice will follow once the table is ready.
Hint HintFor(const GameState& game, const WinTable* table, bool tableComing);
