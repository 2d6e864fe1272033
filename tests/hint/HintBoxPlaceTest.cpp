// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBoxPlace.h"

#include <gtest/gtest.h>

namespace {
constexpr QSize Box{300, 150};
// The game window and its dice, as at its usual place.
constexpr QRect Game{90, 43, 632, 460};
constexpr QRect Dice{90, 69, 480, 332};

struct Case {
    const char* screen;
    QRect area;
    QRect game;
    QPoint place;
};

class HintBoxPlaceTest : public testing::TestWithParam<Case> {};

TEST_P(HintBoxPlaceTest, FirstPlaceThatFitsClearOfTheDice) {
    const Case& c = GetParam();
    const QRect dice = Dice.translated(c.game.topLeft() - Game.topLeft());
    const QPoint place = HintBoxPlace(Box, c.area, c.game, dice);
    EXPECT_EQ(place, c.place);
    EXPECT_FALSE(QRect(place, Box).intersects(dice));
    EXPECT_TRUE(c.area.contains(QRect(place, Box)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HintBoxPlaceTest,
    testing::Values(
        Case{"wide: right of the game", {0, 0, 1280, 1024}, Game, {722, 43}},
        Case{"game at the right edge: left of it",
             {0, 0, 1280, 1024},
             Game.translated(600, 0),
             {390, 43}},
        Case{"narrow but tall: below", {0, 0, 800, 1024}, Game, {90, 503}},
        Case{"game at the bottom: above", {0, 0, 800, 768}, Game.translated(0, 300), {90, 193}},
        Case{"too small for any: over the score board", {0, 0, 800, 600}, Game, {90, 401}}),
    [](const auto& info) { return std::to_string(info.index); });
} // namespace
