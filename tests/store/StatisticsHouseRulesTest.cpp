// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"
#include "SettingsFile.h"
#include "Statistics.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
const char* const OwnSection = "Statistics";
const std::string HouseSection =
    "House Rules Statistics goal=2000,bank=350,entry=0,penalty=5x1000,winner=lowest";

std::int32_t stored(const std::string& section, const char* key) {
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
    EXPECT_EQ(StatisticsValues(goalAndWinner(2000, WinnerRule::LowestScore))[0], 1);
    EXPECT_EQ(StatisticsValues(DefaultRules)[0], 0);
    EXPECT_EQ(StatisticsValues(goalAndWinner(2000, WinnerRule::HighestScore))[0], 0)
        << "another set of house rules counts apart too";

    Finish(DefaultRules, 10100, 9000, 0);
    EXPECT_EQ(stored(OwnSection, "Single Won"), 1);
    EXPECT_EQ(stored(HouseSection, "Single Won"), 1);

    ResetStatistics(goalAndWinner(2000, WinnerRule::LowestScore));
    EXPECT_EQ(stored(HouseSection, "Single Won"), 0);
    EXPECT_EQ(stored(OwnSection, "Single Won"), 1);
}

TEST_F(StatisticsHouseRulesTest, WonAndLostFollowTheGoalAndTheWinnerRule) {
    struct Case {
        const char* what;
        Rules rules;
        std::int32_t human;
        std::int32_t computer;
        int winner;
        std::size_t counted; // 0 games won, 1 games lost
    };
    using enum WinnerRule;
    const Case cases[] = {
        {"goal 2000: 2500 is enough", goalAndWinner(2000, LowestScore), 2500, 1900, 0, 0},
        {"goal 2000: 1950 is not", goalAndWinner(2000, LowestScore), 1950, 2300, 1, 1},
        {"highest: the higher score wins", goalAndWinner(5000, HighestScore), 6000, 5500, 0, 0},
        {"highest: the lower score loses", goalAndWinner(5000, HighestScore), 5500, 6000, 1, 1},
        {"highest: a tie counts as won", goalAndWinner(5000, HighestScore), 6000, 6000, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        ResetStatistics(c.rules);
        Finish(c.rules, c.human, c.computer, c.winner);
        EXPECT_EQ(StatisticsValues(c.rules)[c.counted], 1) << c.what;
    }
}

TEST_F(StatisticsHouseRulesTest, PointsLostWithAreThoseBelowTheGoal) {
    const Rules highest = goalAndWinner(5000, WinnerRule::HighestScore);
    Finish(highest, 5200, 7000, 1);
    EXPECT_EQ(StatisticsValues(highest)[5], std::nullopt) << "5200 was at the goal";
    EXPECT_EQ(StatisticsValues(highest)[4], 5200);
    Finish(highest, 4900, 7000, 1);
    EXPECT_EQ(StatisticsValues(highest)[5], 4900);
}
} // namespace
