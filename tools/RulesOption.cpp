// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesOption.h"

#include "OptionText.h"
#include "RuleRanges.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {
struct RuleText {
    std::string_view name;
    RuleName rule;
    const char* values; // what may be chosen, for the error
};

constexpr std::array<RuleText, 5> RuleTexts{{
    {"goal", RuleName::Goal, "1000 to 20000 in steps of 500"},
    {"bank", RuleName::BankMinimum, "50 to 1000 in steps of 50"},
    {"entry", RuleName::EntryMinimum, "0, or the bank minimum to 2000 in steps of 50"},
    {"penalty", RuleName::Penalty, "none, or NxP: 1 to 9 turns x 0 to 5000 points in steps of 50"},
    {"winner", RuleName::Winner, "lowest or highest"},
}};

std::optional<std::int32_t> number(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end || fault != std::errc{}) return std::nullopt;
    return value;
}

// Reads one value into `rules`; false when it is not even of the rule's form.
bool readValue(RuleName rule, std::string_view value, Rules& rules) {
    switch (rule) {
    case RuleName::Goal:
    case RuleName::BankMinimum:
    case RuleName::EntryMinimum: {
        const auto n = number(value);
        if (!n) return false;
        (rule == RuleName::Goal          ? rules.Goal
         : rule == RuleName::BankMinimum ? rules.BankMinimum
                                         : rules.EntryMinimum) = *n;
        return true;
    }
    case RuleName::Penalty: {
        if (value == NoPenaltyText) {
            rules.PenaltyTurns = 0;
            rules.PenaltyPoints = 0;
            return true;
        }
        const std::size_t times = value.find('x');
        if (times == std::string_view::npos) return false;
        const auto turns = number(value.substr(0, times));
        const auto points = number(value.substr(times + 1));
        // 0 turns is written "none".
        if (!turns || !points || *turns == 0) return false;
        rules.PenaltyTurns = *turns;
        rules.PenaltyPoints = *points;
        return true;
    }
    case RuleName::Winner:
        if (value != LowestWinsText && value != HighestWinsText) return false;
        rules.Winner = value == LowestWinsText ? WinnerRule::LowestScore : WinnerRule::HighestScore;
        return true;
    }
    return false;
}

std::string refused(std::string_view item, const RuleText& rule) {
    return "--rules: " + Printable(item) + " is not " + rule.values;
}
} // namespace

const char* const RulesOptionHelp =
    R"(  --rules LIST   play by house rules: a comma-separated list of goal=N
                 (1000..20000, steps of 500; default 10000), bank=N (the
                 points a turn must reach, 50..1000, steps of 50; default 350),
                 entry=N (the points while a seat's score is 0: 0 for none,
                 or the bank minimum..2000, steps of 50; default 0),
                 penalty=NxP (after N failed turns in a row, 1..9, the seat
                 loses P points, 0..5000, steps of 50; default 5x1000) or
                 penalty=none, winner=lowest|highest (which of the seats at
                 the goal wins; default lowest); rules not named keep their
                 defaults
)";

std::optional<Rules> ParseRulesList(const std::string& list, std::string& error) {
    Rules rules;
    std::array<std::string_view, RuleTexts.size()> items{};
    std::string_view rest = list;
    for (bool more = true; more;) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        more = comma != std::string_view::npos;
        if (more) rest.remove_prefix(comma + 1);
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const auto known = std::ranges::find(RuleTexts, name, &RuleText::name);
        if (known == RuleTexts.end()) {
            error = "--rules: '" + Printable(name) +
                    "' is not a rule (goal, bank, entry, penalty or winner)";
            return std::nullopt;
        }
        if (equals == std::string_view::npos ||
            !readValue(known->rule, item.substr(equals + 1), rules)) {
            error = refused(item, *known);
            return std::nullopt;
        }
        items[static_cast<std::size_t>(known - RuleTexts.begin())] = item;
    }
    if (const auto wrong = FirstRuleOutOfRange(rules)) {
        const auto known = std::ranges::find(RuleTexts, *wrong, &RuleText::rule);
        // Only a rule named can be out of range: the defaults go with any other rule.
        error = refused(items[static_cast<std::size_t>(known - RuleTexts.begin())], *known);
        return std::nullopt;
    }
    return rules;
}
