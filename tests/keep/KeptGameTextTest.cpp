// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptGameText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

KeptGame gameInPlay() {
    KeptGame kept;
    GameState& game = kept.game;
    // Names that would end a line, split a value or look like one.
    game.PlayerNames = {"Ann Lee", "Comp\nuter", "", "-1 \xC3\xA9=\t"};
    game.PlayerKind = {Human, Computer, NoPlayer, Human};
    game.Scores = {1250, 9950, 0, 350};
    game.MissesLeft = {5, 1, 5, 3};
    game.CurrentPlayer = 3;
    game.RoundCounter = 17;
    game.DieFace = {1, 5, 3, 6, 2};
    game.DieState = {KeptAside, PutAside, OnTable, OnTable, OnTable};
    game.DieX = {30, 120, 210, 300, 390};
    game.DieY = {40, 50, 60, 70, 80};
    game.AsideSlots = {EmptySlot, 1, EmptySlot, EmptySlot, EmptySlot};
    game.SelectedDie = 2;
    game.SelectionPoints = 50;
    game.TurnTotal = 100;
    game.GameRunning = 1;
    game.AllAsideCount = 1;
    kept.rules = Rules{5000, 300, 500, 3, 500, WinnerRule::HighestScore};
    kept.strength = 2;
    kept.randomState = 0xFEDCBA9876543210ULL;
    kept.randomDraws = 123456789012ULL;
    return kept;
}

// The text with the line starting with key replaced, checksum made to match,
// so that only the value's own check can refuse it.
std::string withLine(std::string text, const std::string& key, const std::string& line) {
    const std::size_t start = text.starts_with(key + " ") ? 0 : text.find("\n" + key + " ") + 1;
    const std::size_t end = text.find('\n', start);
    text.replace(start, end - start, line);
    const std::size_t check = text.rfind("\ncheck ");
    const std::string body = text.substr(0, check + 1);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : body)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    char digits[17] = {};
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return body + "check " + digits + "\n";
}

TEST(KeptGameText, GivesBackTheGameItHolds) {
    const KeptGame kept = gameInPlay();
    const std::string text = KeptGameText(kept);
    EXPECT_EQ(ReadKeptGameText(text), kept);
    EXPECT_EQ(text.substr(0, text.find('\n')), "rollamo-game 1");
    EXPECT_EQ(withLine(text, "round", "round 17"), text) << "the test's checksum is the file's";
}

TEST(KeptGameText, RefusesEveryDamagedText) {
    const std::string text = KeptGameText(gameInPlay());
    EXPECT_FALSE(ReadKeptGameText(""));
    for (std::size_t size = 0; size < text.size(); ++size)
        EXPECT_FALSE(ReadKeptGameText(text.substr(0, size))) << "cut to " << size;
    for (std::size_t byte = 0; byte < text.size(); ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = text;
            flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
            EXPECT_FALSE(ReadKeptGameText(flipped)) << "byte " << byte << " bit " << bit;
        }
    EXPECT_FALSE(ReadKeptGameText(text + "\n"));
    EXPECT_FALSE(ReadKeptGameText(text + std::string(MaxKeptGameSize, ' ')));
}

struct BadLine {
    const char* why;
    const char* key;
    const char* line;
};

class KeptGameValues : public testing::TestWithParam<BadLine> {};

TEST_P(KeptGameValues, RefusesAValueNoGameCanHold) {
    const std::string text = KeptGameText(gameInPlay());
    EXPECT_FALSE(ReadKeptGameText(withLine(text, GetParam().key, GetParam().line)));
}

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, KeptGameValues,
    testing::Values(BadLine{"AnotherVersion", "rollamo-game", "rollamo-game 2"},
                    BadLine{"GoalZero", "goal", "goal 0"},
                    BadLine{"NegativeBank", "bank-minimum", "bank-minimum -350"},
                    BadLine{"WinnerRuleUnknown", "winner", "winner 2"},
                    BadLine{"KindUnknown", "kinds", "kinds 0 1 3 0"},
                    BadLine{"OneSeatMissing", "kinds", "kinds 0 1 2"},
                    BadLine{"SeatTooMany", "scores", "scores 1 2 3 4 5"},
                    BadLine{"ScoreNegative", "scores", "scores -1 0 0 0"},
                    BadLine{"ScoreBeyond32Bits", "scores", "scores 99999999999 0 0 0"},
                    BadLine{"SeatOnTurnEmpty", "current-player", "current-player 2"},
                    BadLine{"SeatOnTurnOutside", "current-player", "current-player 4"},
                    BadLine{"RoundZero", "round", "round 0"},
                    BadLine{"FaceSeven", "faces", "faces 1 5 3 7 2"},
                    BadLine{"DieStateUnknown", "die-states", "die-states 3 2 1 1 4"},
                    BadLine{"DieInTwoSlots", "aside-slots", "aside-slots -1 1 1 -1 -1"},
                    BadLine{"SlotOfNoDie", "aside-slots", "aside-slots -1 5 -1 -1 -1"},
                    BadLine{"SelectedNoDie", "selected-die", "selected-die 5"},
                    BadLine{"NotRunning", "running", "running 0"},
                    BadLine{"NotANumber", "turn-total", "turn-total 1e3"},
                    BadLine{"TwoBlanks", "turn-total", "turn-total  100"},
                    BadLine{"NameNotHex", "names", "names 416e6e zz - 41"},
                    BadLine{"NameOddDigits", "names", "names 416e6 41 - 41"}),
    [](const testing::TestParamInfo<BadLine>& info) { return std::string(info.param.why); });

} // namespace
