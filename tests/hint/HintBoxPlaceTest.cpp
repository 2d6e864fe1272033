// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBoxPlace.h"
#include "ScreenPlace.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// The game window with a frame like openbox's: 634 x 485 at 90, 43 where it
// fits. Its title and menu take 45 rows, the slots end 331 rows below them.
constexpr QSize GameFrame{634, 485};
constexpr QPoint GamePlace{90, 43};
constexpr int SlotsBottom = 45 + 331;
// The score board's columns, from the frame's left edge; rows 394-474.
QRect seatColumn(int seat) {
    return QRect(1 + 160 * seat - 5, 394, 160, 81);
}

// The box with the advice alone, and with the progress row below it.
constexpr QSize ShortBox{302, 150};
constexpr QSize TallBox{302, 180};

HintBoxSurroundings around(QRect screen, QPoint game, int seats) {
    HintBoxSurroundings a;
    a.screen = screen;
    a.game = QRect(game, GameFrame);
    a.keepClear = QRect(a.game.topLeft(), QPoint(a.game.right(), a.game.top() + SlotsBottom));
    for (int seat = 0; seat < seats; ++seat)
        a.seats.push_back(seatColumn(seat).translated(game));
    return a;
}

// A screen in device pixels at a scale factor: what the program sees of it.
struct Case {
    const char* what;
    QSize device;
    qreal scale;
    QSize box;
    int seats;
    QPoint place;
    // A place clear of the game exists; else one clear of the seats' columns;
    // else none clear of what the box must keep clear.
    enum Room { BesideGame, BesideSeats, Nowhere } room;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class HintBoxPlaceTest : public testing::TestWithParam<Case> {};

TEST_P(HintBoxPlaceTest, WholeOnTheScreenAndClearOfWhatItMayNotCover) {
    const Case& c = GetParam();
    const QRect screen(QPoint(0, 0), (QSizeF(c.device) / c.scale).toSize());
    // The game window where the program puts it.
    const QPoint game = PlaceWithin(GameFrame, GamePlace, screen);
    const HintBoxSurroundings a = around(screen, game, c.seats);
    const QRect box(HintBoxPlace(c.box, a), c.box);
    EXPECT_EQ(box.topLeft(), c.place);
    EXPECT_TRUE(screen.contains(box));
    if (c.room != Case::Nowhere) {
        EXPECT_FALSE(box.intersects(a.keepClear));
    }
    if (c.room == Case::BesideGame) {
        EXPECT_FALSE(box.intersects(a.game));
    }
    if (c.room == Case::BesideSeats) {
        for (const QRect& seat : a.seats)
            EXPECT_FALSE(box.intersects(seat));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, HintBoxPlaceTest,
    testing::Values(
        Case{"wide: right of the game", {1280, 1024}, 1, TallBox, 2, {724, 43}, Case::BesideGame},
        Case{"1024x768: below the game", {1024, 768}, 1, TallBox, 2, {90, 528}, Case::BesideGame},
        Case{"1366x768 at 1.25: right of the game", {1366, 768}, 1.25, TallBox, 2, {724, 43},
             Case::BesideGame},
        Case{"1280x1024 at 1.25: below the game", {1280, 1024}, 1.25, TallBox, 2, {90, 528},
             Case::BesideGame},
        Case{"800x600: over the empty seats", {800, 600}, 1, ShortBox, 2, {498, 450},
             Case::BesideSeats},
        Case{"800x600, taller: over the empty seats", {800, 600}, 1, TallBox, 2, {498, 420},
             Case::BesideSeats},
        Case{"1920x1200 at 2: over the empty seats", {1920, 1200}, 2, TallBox, 2, {658, 420},
             Case::BesideSeats},
        Case{"1280x1024 at 2: clear of the seats, into the slots", {1280, 1024}, 2, ShortBox, 2,
             {322, 362}, Case::Nowhere},
        Case{"1280x1024 at 2, four seats: into the slots", {1280, 1024}, 2, TallBox, 4, {0, 332},
             Case::Nowhere}),
    [](const auto& info) { return std::to_string(info.index); });
// clang-format on

TEST(PlaceWithinTest, KeepsThePlaceWhereTheFrameFitsAndMovesJustEnoughElsewhere) {
    const QRect area(0, 0, 640, 512);
    EXPECT_EQ(PlaceWithin({300, 200}, {90, 43}, area), QPoint(90, 43));
    EXPECT_EQ(PlaceWithin({634, 485}, {90, 43}, area), QPoint(6, 27));
    EXPECT_EQ(PlaceWithin({640, 512}, {90, 43}, area), QPoint(0, 0));
    EXPECT_EQ(PlaceWithin({300, 200}, {-20, 400}, area), QPoint(0, 312));
    // Larger than the area: its top-left corner on it.
    EXPECT_EQ(PlaceWithin({700, 600}, {90, 43}, area), QPoint(0, 0));
    EXPECT_EQ(PlaceWithin({300, 200}, {400, 43}, QRect(100, 30, 500, 400)), QPoint(300, 43));
}
} // namespace
