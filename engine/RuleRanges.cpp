// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RuleRanges.h"

namespace {
bool entryHolds(const Rules& rules) {
    return rules.EntryMinimum == 0 ||
           (rules.EntryMinimum >= rules.BankMinimum && EntryMinimumRange.Holds(rules.EntryMinimum));
}

bool penaltyHolds(const Rules& rules) {
    if (!HasPenalty(rules)) return rules.PenaltyTurns == 0 && rules.PenaltyPoints == 0;
    return PenaltyTurnsRange.Holds(rules.PenaltyTurns) &&
           PenaltyPointsRange.Holds(rules.PenaltyPoints);
}

bool winnerHolds(const Rules& rules) {
    return rules.Winner == WinnerRule::LowestScore || rules.Winner == WinnerRule::HighestScore;
}
} // namespace

std::optional<RuleName> FirstRuleOutOfRange(const Rules& rules) {
    if (!GoalRange.Holds(rules.Goal)) return RuleName::Goal;
    if (!BankMinimumRange.Holds(rules.BankMinimum)) return RuleName::BankMinimum;
    if (!entryHolds(rules)) return RuleName::EntryMinimum;
    if (!penaltyHolds(rules)) return RuleName::Penalty;
    if (!winnerHolds(rules)) return RuleName::Winner;
    return std::nullopt;
}
