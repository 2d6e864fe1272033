// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Records a finished game with the given winner seat in the statistics.
void UpdateStatistics(int winner);

// Writes the eight start values.
void ResetStatistics();

// The values of the statistics dialog's eight lines, read from the file now,
// in its order: games won, games lost, most and least points to win, least
// points and most points lost with, least and most turns to win. Empty where
// a statistic has no value yet (the dialog shows "---").
std::array<std::optional<std::int32_t>, 8> StatisticsValues();
