// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RulesText.h"

std::string RulesList(const Rules& rules) {
    const std::string penalty = HasPenalty(rules) ? std::to_string(rules.PenaltyTurns) + "x" +
                                                        std::to_string(rules.PenaltyPoints)
                                                  : std::string(NoPenaltyText);
    const std::string_view winner =
        rules.Winner == WinnerRule::LowestScore ? LowestWinsText : HighestWinsText;
    return "goal=" + std::to_string(rules.Goal) + ",bank=" + std::to_string(rules.BankMinimum) +
           ",entry=" + std::to_string(rules.EntryMinimum) + ",penalty=" + penalty +
           ",winner=" + std::string(winner);
}
