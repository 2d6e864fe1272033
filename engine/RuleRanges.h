// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <cstdint>
#include <optional>

// The values a table may choose for each rule; everything that reads rules
// from outside (the settings file, a command line, the dialog) holds to them.
struct RuleRange {
    std::int32_t least;
    std::int32_t most;
    std::int32_t step; // from `least`

    constexpr bool Holds(std::int32_t value) const {
        return value >= least && value <= most && (value - least) % step == 0;
    }
};

constexpr RuleRange GoalRange{1000, 20000, 500};
constexpr RuleRange BankMinimumRange{50, 1000, 50};
// From the bank minimum in force; 0 is no entry rule.
constexpr RuleRange EntryMinimumRange{50, 2000, 50};
// 0 turns is no penalty, and it goes with 0 points.
constexpr RuleRange PenaltyTurnsRange{1, 9, 1};
constexpr RuleRange PenaltyPointsRange{0, 5000, 50};

enum class RuleName { Goal, BankMinimum, EntryMinimum, Penalty, Winner };

// The first rule whose value may not be chosen, or none when all may.
std::optional<RuleName> FirstRuleOutOfRange(const Rules& rules);
