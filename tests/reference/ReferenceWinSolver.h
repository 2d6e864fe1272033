// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"

#include <memory>

// The two-seat solve one turn start at a time, without lanes: what SolveWinGame
// must agree with, and the measure of how much faster it is.
std::unique_ptr<WinTable> ReferenceSolveWinGame(int goal, const SolveOptions& options,
                                                int stepwisePastGoal = 0);
