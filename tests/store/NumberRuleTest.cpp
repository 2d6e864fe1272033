// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();

struct NumberCase {
    const char* stored;
    std::int32_t expected;
};

class NumberRuleTest : public testing::TestWithParam<NumberCase> {
  protected:
    TempConfigHome home;
};

// The stored text is read with 5 as the default and a limit of 10. No case expects 5, so a key
// that is present but empty or not a number gives 0, not the default.
TEST_P(NumberRuleTest, StoredTextReadsAsNumber) {
    home.WriteFile(std::string("[Statistics]\nSingle Won=") + GetParam().stored + "\n");
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "5", 10), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NumberRuleTest,
    testing::Values(NumberCase{"12", 12}, NumberCase{"2.9", 2}, NumberCase{"-0.5", -1},
                    NumberCase{"-2.5", -3}, NumberCase{"3.7", 3}, NumberCase{"1e3", 1000},
                    NumberCase{"2.5E2", 250}, NumberCase{"1e-1", 0}, NumberCase{"+8", 8},
                    NumberCase{".5", 0}, NumberCase{"-.5", -1}, NumberCase{"\" 7\"", 7},
                    NumberCase{"12abc", 12}, NumberCase{"4.5.6", 4}, NumberCase{"1e", 1},
                    NumberCase{"1e+", 1}, NumberCase{"1,5", 1}, NumberCase{"abc", 0},
                    NumberCase{"", 0}, NumberCase{".", 0}, NumberCase{"-", 0},
                    NumberCase{"0x10", 0}, NumberCase{"- 5", 0}));

// A limit of 10 keeps nine characters, cut before the number is read. The minus sign counts as
// one, so -123456789 loses its 9, and nine leading zeros leave nothing of the 123.
INSTANTIATE_TEST_SUITE_P(NineCharacters, NumberRuleTest,
                         testing::Values(NumberCase{"1234567890", 123456789},
                                         NumberCase{"-123456789", -12345678},
                                         NumberCase{"2147483648", 214748364},
                                         NumberCase{"000000000123", 0}));

// With nine characters, plain digits stay in range; it takes an exponent to get past the limits,
// and the result then stops at Highest or Lowest. 2147483647 is cut to nine digits first. Words
// such as nan and inf are not numbers and give 0.
INSTANTIATE_TEST_SUITE_P(OutOfRange, NumberRuleTest,
                         testing::Values(NumberCase{"1e99", Highest}, NumberCase{"-1e99", Lowest},
                                         NumberCase{"1e999", Highest}, NumberCase{"-1e999", Lowest},
                                         NumberCase{"1e-999", 0},
                                         NumberCase{"2147483647", 214748364},
                                         NumberCase{"3e9", Highest}, NumberCase{"-2.2e9", Lowest},
                                         NumberCase{"-2.1e9", -2100000000}, NumberCase{"nan", 0},
                                         NumberCase{"NAN", 0}, NumberCase{"inf", 0},
                                         NumberCase{"-inf", 0}, NumberCase{"infinity", 0}));

TEST(NumberRule, LeadingBlanksAreSkippedOnRead) {
    TempConfigHome home;
    // Blanks after the = do not count, so only quotes keep the blank.
    home.WriteFile("[Statistics]\nSingle Won=\" 7\"\n");
    EXPECT_EQ(ReadSetting("Statistics", "Single Won", "", 10), " 7");
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "", 10), 7);
}

// No file is written here, so the default is used, and it is cut to nine characters like stored
// text.
TEST(NumberRule, DefaultGoesThroughTheSameRule) {
    TempConfigHome home;
    EXPECT_EQ(ReadSettingNumber("Statistics", "MinLost Points", "9999", 10), 9999);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "1234567890", 10), 123456789);
}

} // namespace
