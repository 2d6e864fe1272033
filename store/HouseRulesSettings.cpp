// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HouseRulesSettings.h"

#include "RuleRanges.h"
#include "SettingsFile.h"
#include "SettingsStorage.h"

#include <array>
#include <string>
#include <string_view>

namespace {
constexpr std::string_view HouseRulesSection = "House Rules";
constexpr int RuleCapacity = 10;

struct RuleKey {
    std::string_view name;
    std::int32_t Rules::*field;
};

constexpr std::array<RuleKey, 5> NumberKeys{{
    {"Goal", &Rules::Goal},
    {"Bank Minimum", &Rules::BankMinimum},
    {"Entry Minimum", &Rules::EntryMinimum},
    {"Penalty Turns", &Rules::PenaltyTurns},
    {"Penalty Points", &Rules::PenaltyPoints},
}};

constexpr std::string_view WinnerKey = "Winner";
constexpr std::string_view LowestWins = "lowest";
constexpr std::string_view HighestWins = "highest";
} // namespace

Rules ReadHouseRules() {
    Rules rules;
    for (const RuleKey& key : NumberKeys) {
        const std::string fallback = std::to_string(DefaultRules.*key.field);
        rules.*key.field = ReadSettingNumber(HouseRulesSection, key.name, fallback, RuleCapacity);
    }
    const std::string winner = ReadSetting(HouseRulesSection, WinnerKey, LowestWins, RuleCapacity);
    if (winner == HighestWins)
        rules.Winner = WinnerRule::HighestScore;
    else if (winner != LowestWins)
        return DefaultRules;
    return FirstRuleOutOfRange(rules) ? DefaultRules : rules;
}

void WriteHouseRules(const Rules& rules) {
    const SettingsLock lock;
    if (rules == ReadHouseRules()) return;
    for (const RuleKey& key : NumberKeys)
        WriteSetting(HouseRulesSection, key.name, std::to_string(rules.*key.field));
    WriteSetting(HouseRulesSection, WinnerKey,
                 rules.Winner == WinnerRule::HighestScore ? HighestWins : LowestWins);
}
