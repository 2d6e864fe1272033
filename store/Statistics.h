// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <array>
#include <cstdint>
#include <optional>

// Each rule set is counted apart: the games under the game's own rules as
// they always were, those under a set of house rules in a section of that
// set's own, so that no figures mix games of other rules.

// Records a finished game with the given winner seat in the statistics of
// the rules it was played by (GameRules).
void UpdateStatistics(int winner);

// Writes the eight start values of the rules' statistics.
void ResetStatistics(const Rules& rules = DefaultRules);

// The values of the statistics dialog's eight lines for the rules, read from the file now,
// in its order: games won, games lost, most and least points to win, least
// points and most points lost with, least and most turns to win. Empty where
// a statistic has no value yet (the dialog shows "---").
std::array<std::optional<std::int32_t>, 8> StatisticsValues(const Rules& rules = DefaultRules);
