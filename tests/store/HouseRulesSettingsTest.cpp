// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HouseRulesSettings.h"
#include "SampleHouseRules.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
const std::string OtherSettings = "[Game]\r\nDelay=0\r\nName 1=Ann\r\n";

TEST(HouseRulesSettings, TheDefaultsWriteNothing) {
    TempConfigHome home;
    EXPECT_EQ(ReadHouseRules(), DefaultRules);
    WriteHouseRules(DefaultRules);
    EXPECT_FALSE(std::filesystem::exists(home.File())) << "no file is made for the defaults";
    home.WriteFile(OtherSettings);
    WriteHouseRules(DefaultRules);
    EXPECT_EQ(home.ReadFile(), OtherSettings) << "byte for byte";
}

TEST(HouseRulesSettings, KeepsTheRulesInASectionOfTheirOwn) {
    TempConfigHome home;
    home.WriteFile(OtherSettings);
    WriteHouseRules(SampleHouseRules());
    EXPECT_EQ(ReadHouseRules(), SampleHouseRules());
    const std::string text = home.ReadFile();
    EXPECT_TRUE(text.starts_with(OtherSettings)) << text;
    EXPECT_NE(text.find("[House Rules]"), std::string::npos) << text;
    EXPECT_NE(text.find("Winner=highest"), std::string::npos) << text;

    Rules none = DefaultRules;
    none.PenaltyTurns = 0;
    none.PenaltyPoints = 0;
    WriteHouseRules(none);
    EXPECT_EQ(ReadHouseRules(), none);
    WriteHouseRules(DefaultRules);
    EXPECT_EQ(ReadHouseRules(), DefaultRules) << "the defaults restored are stored";
}

TEST(HouseRulesSettings, ASectionThatIsNoRuleSetPlaysByTheDefaults) {
    const char* sections[] = {
        "[House Rules]\nGoal=2250\n",
        "[House Rules]\nBank Minimum=0\n",
        "[House Rules]\nBank Minimum=500\nEntry Minimum=400\n",
        "[House Rules]\nPenalty Turns=0\n",
        "[House Rules]\nPenalty Points=abc\nPenalty Turns=12\n",
        "[House Rules]\nWinner=most\n",
        "[House Rules]\nGoal=99999999999999\n",
    };
    for (const char* section : sections) {
        TempConfigHome home;
        home.WriteFile(section);
        EXPECT_EQ(ReadHouseRules(), DefaultRules) << section;
    }
    TempConfigHome home;
    home.WriteFile("[House Rules]\nGoal=2000\n");
    Rules shortGame;
    shortGame.Goal = 2000;
    EXPECT_EQ(ReadHouseRules(), shortGame) << "keys not there keep their defaults";
}
} // namespace
