// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "Strategy.h"

#include <functional>

class WinTable;

// Plays the turn of the Computer seat on turn by the moves of `choose`, asked
// after each throw, through ThrowDice, the aside slots and NextPlayer as a
// human would, pausing like the classic computer. The chosen dice lie in the
// slots with their own numbers.
void PlayTurnByMoves(const std::function<TurnMove(const GameState&)>& choose);

// The turn by the best moves of the strategy: the win policy with a table in a
// two-seat game, else the points policy.
void PlayStrategyTurn(const WinTable* table);

// The turn as a cautious beginner plays it (EasyMove).
void PlayEasyTurn();
