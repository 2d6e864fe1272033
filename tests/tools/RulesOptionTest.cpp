// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RulesOption.h"

#include <gtest/gtest.h>

namespace {
Rules parsed(const std::string& list) {
    std::string error;
    const auto rules = ParseRulesList(list, error);
    EXPECT_EQ(error, "") << list;
    return rules.value_or(DefaultRules);
}

TEST(RulesOption, ReadsEachRuleAndKeepsTheDefaultsOfTheRest) {
    EXPECT_EQ(parsed("goal=10000"), DefaultRules);
    EXPECT_EQ(parsed("goal=20000").Goal, 20000);
    EXPECT_EQ(parsed("bank=1000").BankMinimum, 1000);
    EXPECT_EQ(parsed("entry=1000").EntryMinimum, 1000);
    EXPECT_EQ(parsed("bank=500,entry=500").EntryMinimum, 500);
    EXPECT_EQ(parsed("entry=0").EntryMinimum, 0);
    EXPECT_EQ(parsed("winner=lowest").Winner, WinnerRule::LowestScore);
    EXPECT_EQ(parsed("winner=highest").Winner, WinnerRule::HighestScore);
    const Rules penalty = parsed("penalty=9x5000");
    EXPECT_EQ(penalty.PenaltyTurns, 9);
    EXPECT_EQ(penalty.PenaltyPoints, 5000);
    const Rules none = parsed("penalty=none");
    EXPECT_EQ(none.PenaltyTurns, 0);
    EXPECT_EQ(none.PenaltyPoints, 0);
    // The entry is checked against the bank minimum given, wherever it stands.
    EXPECT_EQ(parsed("entry=100,bank=100").EntryMinimum, 100);
}

TEST(RulesOption, NamesTheRuleThatCannotBeChosen) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "--rules: '' is not a rule (goal, bank, entry, penalty or winner)"},
        {"goals=2000", "--rules: 'goals' is not a rule (goal, bank, entry, penalty or winner)"},
        {"goal=2000,", "--rules: '' is not a rule (goal, bank, entry, penalty or winner)"},
        {"goal", "--rules: goal is not 1000 to 20000 in steps of 500"},
        {"goal=", "--rules: goal= is not 1000 to 20000 in steps of 500"},
        {"goal=ten", "--rules: goal=ten is not 1000 to 20000 in steps of 500"},
        {"goal=500", "--rules: goal=500 is not 1000 to 20000 in steps of 500"},
        {"goal=20500", "--rules: goal=20500 is not 1000 to 20000 in steps of 500"},
        {"goal=2250", "--rules: goal=2250 is not 1000 to 20000 in steps of 500"},
        {"goal=99999999999", "--rules: goal=99999999999 is not 1000 to 20000 in steps of 500"},
        {"bank=0", "--rules: bank=0 is not 50 to 1000 in steps of 50"},
        {"bank=1050", "--rules: bank=1050 is not 50 to 1000 in steps of 50"},
        {"bank=375", "--rules: bank=375 is not 50 to 1000 in steps of 50"},
        {"entry=300", "--rules: entry=300 is not 0, or the bank minimum to 2000 in steps of 50"},
        {"entry=400,bank=500",
         "--rules: entry=400 is not 0, or the bank minimum to 2000 in steps of 50"},
        {"entry=2050", "--rules: entry=2050 is not 0, or the bank minimum to 2000 in steps of 50"},
        {"penalty=0x1000",
         "--rules: penalty=0x1000 is not none, or NxP: 1 to 9 turns x 0 to 5000 points in steps "
         "of 50"},
        {"penalty=10x1000",
         "--rules: penalty=10x1000 is not none, or NxP: 1 to 9 turns x 0 to 5000 points in "
         "steps of 50"},
        {"penalty=5x5050",
         "--rules: penalty=5x5050 is not none, or NxP: 1 to 9 turns x 0 to 5000 points in steps "
         "of 50"},
        {"penalty=5x120",
         "--rules: penalty=5x120 is not none, or NxP: 1 to 9 turns x 0 to 5000 points in steps "
         "of 50"},
        {"penalty=5",
         "--rules: penalty=5 is not none, or NxP: 1 to 9 turns x 0 to 5000 points in steps of "
         "50"},
        {"winner=most", "--rules: winner=most is not lowest or highest"},
        {"goal=2000,winner=\n", "--rules: winner=? is not lowest or highest"},
    };
    for (const auto& [list, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseRulesList(list, error)) << list;
        EXPECT_EQ(error, message) << list;
    }
}

TEST(RulesOption, ListsTheWholeRuleSetSoThatItReadsBack) {
    EXPECT_EQ(RulesList(DefaultRules), "goal=10000,bank=350,entry=0,penalty=5x1000,winner=lowest");
    for (const char* list : {"goal=2000,bank=50,entry=1000,penalty=3x500,winner=highest",
                             "goal=20000,bank=1000,entry=0,penalty=none,winner=lowest"})
        EXPECT_EQ(RulesList(parsed(list)), list);
}
} // namespace
