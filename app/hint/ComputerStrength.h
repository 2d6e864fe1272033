// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// How the computer seats play: a beginner, the classic computer (the
// default), the points policy, or the win policy in two-seat games (the
// points policy in others).
enum class ComputerStrength { Easy, Classic, Strong, Expert };

struct StrengthName {
    ComputerStrength strength;
    std::string_view stored; // in the settings file
    std::string_view seat;   // the seat kind of rollamo-sim that plays it
};

inline constexpr std::array<StrengthName, 4> StrengthNames{{
    {ComputerStrength::Easy, "Easy", "easy"},
    {ComputerStrength::Classic, "Classic", "cpu"},
    {ComputerStrength::Strong, "Strong", "points"},
    {ComputerStrength::Expert, "Expert", "expert"},
}};

// A strength's two-seat games against the classic computer, as measured.
struct StrengthFigure {
    ComputerStrength strength;
    std::uint64_t winsFirst = 0;  // its wins in the first seat
    std::uint64_t winsSecond = 0; // in the second
    std::uint64_t games = 0;      // in both orders
    double low = 0;               // the 95 % interval of its share of wins
    double high = 0;
};

// "Strength" in [Game]. Without it, a stored "Expert" of 1 (by the number
// rule) from the Expert Computer tick of before is carried over as Expert;
// anything else is Classic.
ComputerStrength ReadStrengthSetting();
void WriteStrengthSetting(ComputerStrength strength);
