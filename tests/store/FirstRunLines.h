// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// The statistics dialog's lines while no statistic has a value yet.
inline const std::array<std::string, 8> NoValueLines = {
    "Games won: 0",
    "Games lost: 0",
    "Most points to win: ---",
    "Least points to win: ---",
    "Least points: ---",
    "Most points lost with: ---",
    "Least turns to win: ---",
    "Most turns to win: ---",
};
