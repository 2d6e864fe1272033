// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Written by scripts/measure-strengths from rollamo-sim: run it again rather
// than edit. Two-seat games against the classic computer, in both seat
// orders together.

#include "ComputerStrength.h"

#include <array>

inline constexpr std::uint64_t StrengthGamesPerOrder = 1000000;

inline constexpr std::array<StrengthFigure, 4> StrengthFigures{{
    {ComputerStrength::Easy, 361084, 361517, 2000000, 0.360635, 0.361967},
    {ComputerStrength::Classic, 500312, 500041, 2000000, 0.499484, 0.500869},
    {ComputerStrength::Strong, 581229, 580918, 2000000, 0.580390, 0.581757},
    {ComputerStrength::Expert, 587818, 592184, 2000000, 0.589319, 0.590682},
}};
