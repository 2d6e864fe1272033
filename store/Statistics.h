// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// Records a finished game with the given winner seat in the statistics.
void UpdateStatistics(int winner);

// Writes the eight start values.
void ResetStatistics();

// The eight lines of the statistics dialog, read from the file now.
std::array<std::string, 8> StatisticsLines();
