// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EasyPolicy.h"

#include "GameState.h"
#include "Strategy.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
constexpr auto T = OnTable;
constexpr auto K = KeptAside;

struct EasyCase {
    const char* name;
    std::array<std::int32_t, DiceCount> faces;
    std::array<DieStatus, DiceCount> states;
    std::int32_t turnTotal;
    std::array<bool, DiceCount> aside;
    bool throwAgain;
};

class EasyPolicyTest : public testing::TestWithParam<EasyCase> {};

TEST_P(EasyPolicyTest, KeepsEveryScoringDieAndBanksOnlyWithOneDieLeft) {
    const EasyCase& c = GetParam();
    Game = GameState{};
    Game.GameRunning = 1;
    Game.DieFace = c.faces;
    Game.DieState = c.states;
    Game.TurnTotal = c.turnTotal;
    const TurnMove move = EasyMove(Game);
    EXPECT_EQ(move.aside, c.aside);
    EXPECT_EQ(move.throwAgain, c.throwAgain);
    EXPECT_TRUE(IsLegalMove(Game, move)) << "the engine takes it, a failed turn too";
}

TEST(EasyPolicy, BeforeTheFirstThrowItThrows) {
    Game = GameState{};
    Game.GameRunning = 1;
    Game.MustThrow = 1;
    EXPECT_EQ(EasyMove(Game), TurnMove{});
}

INSTANTIATE_TEST_SUITE_P(
    Positions, EasyPolicyTest,
    testing::Values(
        EasyCase{"OnesAndFivesAsideThreeDiceThrownOn",
                 {1, 5, 2, 2, 3},
                 {T, T, T, T, T},
                 0,
                 {true, true, false, false, false},
                 true},
        EasyCase{"BanksWithOneDieLeft",
                 {1, 1, 1, 5, 2},
                 {T, T, T, T, T},
                 0,
                 {true, true, true, true, false},
                 false},
        EasyCase{"TwoDiceLeftThrowOnThoughTheTurnWouldBank",
                 {1, 1, 1, 2, 3},
                 {T, T, T, T, T},
                 0,
                 {true, true, true, false, false},
                 true},
        EasyCase{"ALoneFiveIsKeptToo",
                 {2, 5, 2, 3, 3},
                 {T, T, T, T, T},
                 0,
                 {false, true, false, false, false},
                 true},
        EasyCase{"NothingScoresAndTheTurnFails", {2, 2, 3, 4, 6}, {T, T, T, T, T}, 0, {}, false},
        EasyCase{"AllFiveScoringThrowsAllFiveAgain",
                 {1, 5, 5, 5, 1},
                 {T, T, T, T, T},
                 0,
                 {true, true, true, true, true},
                 true},
        EasyCase{"OneDieLeftBanksWhenTheTurnReachesTheMinimum",
                 {5, 5, 5, 1, 2},
                 {K, K, K, T, T},
                 300,
                 {false, false, false, true, false},
                 false},
        EasyCase{"OneDieLeftBelowTheMinimumThrowsOn",
                 {5, 5, 5, 1, 2},
                 {K, K, K, T, T},
                 200,
                 {false, false, false, true, false},
                 true}),
    [](const testing::TestParamInfo<EasyCase>& info) { return std::string(info.param.name); });
} // namespace
