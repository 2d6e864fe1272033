// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"
#include "SettingsFile.h"
#include "Statistics.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const char* const OwnSection = "Statistics";
const char* const HouseSection = "House Rules Statistics";

std::int32_t stored(const char* section, const char* key) {
    return ReadSettingNumber(section, key, "-1", 10);
}

Rules goalAndWinner(std::int32_t goal, WinnerRule winner) {
    Rules rules;
    rules.Goal = goal;
    rules.Winner = winner;
    return rules;
}

class StatisticsHouseRulesTest : public testing::Test {
  protected:
    TempConfigHome home;

    void SetUp() override {
        Game = GameState{};
        GameRules = DefaultRules;
    }
    void TearDown() override { GameRules = DefaultRules; }

    // One human against one computer in seats 0 and 1.
    static void Finish(const Rules& rules, std::int32_t human, std::int32_t computer, int winner) {
        GameRules = rules;
        Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
        Game.Scores = {human, computer, 0, 0};
        Game.RoundCounter = 6;
        UpdateStatistics(winner);
    }
};

TEST_F(StatisticsHouseRulesTest, GamesUnderHouseRulesAreCountedApart) {
    Finish(goalAndWinner(2000, WinnerRule::LowestScore), 2100, 1500, 0);
    EXPECT_EQ(stored(HouseSection, "Single Won"), 1);
    EXPECT_EQ(stored(HouseSection, "MinWin Points"), 2100);
    EXPECT_EQ(stored(OwnSection, "Single Won"), -1) << "the own rules' figures are untouched";
    EXPECT_EQ(StatisticsValues(StatisticsKind::HouseRules)[0], 1);
    EXPECT_EQ(StatisticsValues(StatisticsKind::OwnRules)[0], 0);

    Finish(DefaultRules, 10100, 9000, 0);
    EXPECT_EQ(stored(OwnSection, "Single Won"), 1);
    EXPECT_EQ(stored(HouseSection, "Single Won"), 1);

    ResetStatistics(StatisticsKind::HouseRules);
    EXPECT_EQ(stored(HouseSection, "Single Won"), 0);
    EXPECT_EQ(stored(OwnSection, "Single Won"), 1);
    EXPECT_EQ(StatisticsKindOf(DefaultRules), StatisticsKind::OwnRules);
    EXPECT_EQ(StatisticsKindOf(goalAndWinner(10000, WinnerRule::HighestScore)),
              StatisticsKind::HouseRules);
}

TEST_F(StatisticsHouseRulesTest, WonAndLostFollowTheGoalAndTheWinnerRule) {
    struct Case {
        const char* what;
        Rules rules;
        std::int32_t human;
        std::int32_t computer;
        int winner;
        const char* counted;
    };
    using enum WinnerRule;
    const Case cases[] = {
        {"goal 2000: 2500 is enough", goalAndWinner(2000, LowestScore), 2500, 1900, 0,
         "Single Won"},
        {"goal 2000: 1950 is not", goalAndWinner(2000, LowestScore), 1950, 2300, 1, "Single Lost"},
        {"highest: the higher score wins", goalAndWinner(5000, HighestScore), 6000, 5500, 0,
         "Single Won"},
        {"highest: the lower score loses", goalAndWinner(5000, HighestScore), 5500, 6000, 1,
         "Single Lost"},
        {"highest: a tie counts as won", goalAndWinner(5000, HighestScore), 6000, 6000, 0,
         "Single Won"},
    };
    for (const Case& c : cases) {
        SetUp();
        ResetStatistics(StatisticsKind::HouseRules);
        Finish(c.rules, c.human, c.computer, c.winner);
        EXPECT_EQ(stored(HouseSection, c.counted), 1) << c.what;
    }
}

TEST_F(StatisticsHouseRulesTest, PointsLostWithAreThoseBelowTheGoal) {
    Finish(goalAndWinner(5000, WinnerRule::HighestScore), 5200, 7000, 1);
    EXPECT_EQ(stored(HouseSection, "MaxLost Points"), -1) << "5200 was at the goal";
    EXPECT_EQ(stored(HouseSection, "MinLost Points"), 5200);
    Finish(goalAndWinner(5000, WinnerRule::HighestScore), 4900, 7000, 1);
    EXPECT_EQ(stored(HouseSection, "MaxLost Points"), 4900);
}
} // namespace
