// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "Strategy.h"

// How a cautious beginner plays: after each throw every die that scores goes
// aside, none given back for a better throw, and the turn ends once it would
// bank with a single die left to throw. It looks at neither the scores nor
// the goal. (Banking at the first chance is no beginner's play here: it wins
// more than half its games against the classic computer.)
TurnMove EasyMove(const GameState& game);
