// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Coach.h"

#include <QString>

// The coach's words on a decision made in `game` (as it was before it).
// spoken names the dice as the board's items do.
QString DecisionWords(const GameState& game, const DecisionCost& cost, bool spoken);

// The review of one seat at the end of a game.
QString ReviewWords(const QString& name, const SeatReview& review);
