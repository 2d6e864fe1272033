// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <array>
#include <cstdint>
#include <optional>

// Games under the game's own rules and games under house rules are counted
// apart, so that the figures of the game's own rules stay comparable.
enum class StatisticsKind { OwnRules, HouseRules };

StatisticsKind StatisticsKindOf(const Rules& rules);

// Records a finished game with the given winner seat in the statistics of
// the rules it was played by (GameRules).
void UpdateStatistics(int winner);

// Writes the eight start values.
void ResetStatistics(StatisticsKind kind = StatisticsKind::OwnRules);

// The values of the statistics dialog's eight lines, read from the file now,
// in its order: games won, games lost, most and least points to win, least
// points and most points lost with, least and most turns to win. Empty where
// a statistic has no value yet (the dialog shows "---").
std::array<std::optional<std::int32_t>, 8>
StatisticsValues(StatisticsKind kind = StatisticsKind::OwnRules);
