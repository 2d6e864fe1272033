// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

constexpr std::int32_t StraightPoints = 2000;
constexpr std::int32_t FiveOnesPoints = 100000;
constexpr std::int32_t FourOnesPoints = 10000;
constexpr std::int32_t ThreeOnesPoints = 1000;
constexpr std::int32_t SingleOnePoints = 100;
constexpr std::int32_t SingleFivePoints = 50;

struct AsideScore {
    std::int32_t points = 0;
    bool allCount = true; // every die belongs to a scoring combination
};

// Counts of faces 1..6 at indices 1..6 (index 0 unused).
using FaceCounts = std::array<int, 7>;

// Values a set of dice given by their face counts.
AsideScore ScoreFaces(FaceCounts counts);

// Values the dice in the aside slots into SelectionPoints and AllAsideCount.
void ScoreAsideDice();
