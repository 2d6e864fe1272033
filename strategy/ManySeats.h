// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"

// The expert's move. In a two-seat game, or without a table, the advice of
// Advise. In a game of three or four seats, the win policy's move in the
// two-seat game against the opponent who is most dangerous at the start of
// the turn: the one the seat on turn is least likely to beat, were the two
// alone at the table. The table's two-seat game is solved exactly, and near
// the goal, where a game is won or lost, the seat to beat is mostly one.
TurnMove ExpertMove(const GameState& game, const Rules& rules, const WinTable* table);
