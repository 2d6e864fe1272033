// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <array>
#include <string>

// The eight lines of the statistics dialog for the rules, read from the file now, in the
// language in use: "Games won: 3", "Most points to win: ---".
std::array<std::string, 8> StatisticsLines(const Rules& rules = DefaultRules);
