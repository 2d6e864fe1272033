// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DiceRecord.h"
#include "DiceFairness.h"
#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
struct FairnessCase {
    FaceTally tally;
    double chiSquare;
    double pValue; // worked out by integrating the chi-square density
};

class DiceFairnessTest : public testing::TestWithParam<FairnessCase> {};

TEST_P(DiceFairnessTest, ChiSquareAndItsTailOfFiveDegrees) {
    const Fairness fairness = FairnessOf(GetParam().tally);
    EXPECT_NEAR(fairness.chiSquare, GetParam().chiSquare, 1e-9);
    EXPECT_NEAR(fairness.pValue, GetParam().pValue, GetParam().pValue * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Tallies, DiceFairnessTest,
    testing::Values(FairnessCase{{50, 50, 50, 50, 50, 50}, 0, 1},
                    FairnessCase{{60, 40, 50, 50, 50, 50}, 4, 0.5494159513527345},
                    FairnessCase{{1, 0, 0, 0, 0, 0}, 5, 0.4158801869954864},
                    FairnessCase{{80, 20, 50, 50, 50, 50}, 36, 9.498108998624593e-07}));

TEST(DiceRecordTest, AddsGamesUpInASectionOfItsOwnUntilReset) {
    TempConfigHome home;
    EXPECT_EQ(ReadDiceRecord(), FaceTally{}) << "no record yet";
    WriteSetting("Statistics", "GamesWon", "3");
    AddToDiceRecord({1, 2, 3, 4, 5, 6});
    AddToDiceRecord({10, 0, 0, 0, 0, 1});
    EXPECT_EQ(ReadDiceRecord(), (FaceTally{11, 2, 3, 4, 5, 7}));
    EXPECT_EQ(ReadSetting("DiceRecord", "Face6", "", 30), "7");
    ResetDiceRecord();
    EXPECT_EQ(ReadDiceRecord(), FaceTally{});
    EXPECT_EQ(ReadSetting("Statistics", "GamesWon", "", 30), "3") << "another section untouched";
}

// A count that is not a whole number is none; one that would overflow stays at the largest.
TEST(DiceRecordTest, ADamagedCountReadsAsNoneAndAFullOneStaysFull) {
    TempConfigHome home;
    for (const char* damaged : {"12x", "-5", "", "1e3", "99999999999999999999999"}) {
        WriteSetting("DiceRecord", "Face1", damaged);
        EXPECT_EQ(ReadDiceRecord()[0], 0U) << damaged;
    }
    constexpr auto most = std::numeric_limits<std::uint64_t>::max();
    WriteSetting("DiceRecord", "Face2", std::to_string(most - 1));
    AddToDiceRecord({0, 5, 0, 0, 0, 0});
    EXPECT_EQ(ReadDiceRecord()[1], most);
}
} // namespace
