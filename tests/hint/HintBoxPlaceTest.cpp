// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBoxPlace.h"
#include "ScreenPlace.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// The game window's frame and where its client area lies in it.
struct GameWindow {
    QSize frame;
    QPoint client;
};
// With a frame like openbox's at a pixel ratio of 1: its title and menu take
// 45 rows.
constexpr GameWindow Framed{{634, 485}, {1, 45}};
// At a scale factor of 2 the window manager's frame is half as wide in the
// program's pixels, with a pixel of slack each side.
constexpr GameWindow FramedAt2{{636, 467}, {2, 29}};
constexpr QPoint GamePlace{90, 43};
constexpr int SlotsBottom = 331;
// The score board's columns, from the client area's left edge; rows 349-429.
QRect seatColumn(int seat) {
    return QRect(160 * seat - 5, 349, 160, 81);
}

// The box with the advice alone, and with the progress row below it.
constexpr QSize ShortBox{302, 150};
constexpr QSize TallBox{302, 180};
// A line of the advice with narrow margins and the frame.
constexpr int LeastHeight = 36;

HintBoxSurroundings around(QRect screen, const GameWindow& window, int seats) {
    HintBoxSurroundings a;
    a.screen = screen;
    a.game = QRect(PlaceWithin(window.frame, GamePlace, screen), window.frame);
    const QPoint client = a.game.topLeft() + window.client;
    a.keepClear = QRect(a.game.topLeft(), QPoint(a.game.right(), client.y() + SlotsBottom));
    for (int seat = 0; seat < seats; ++seat)
        a.seats.push_back(seatColumn(seat).translated(client));
    return a;
}

// A screen in device pixels at a scale factor: what the program sees of it.
struct Case {
    const char* what;
    QSize device;
    qreal scale;
    GameWindow window;
    QSize box;
    int seats;
    QRect frame;
    // A place clear of the game exists; else one clear of the seats' columns
    // and of what the box must keep clear, maybe smaller than the box; else
    // none clear of what the box must keep clear.
    enum Room { BesideGame, BesideSeats, Nowhere } room;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class HintBoxPlaceTest : public testing::TestWithParam<Case> {};

TEST_P(HintBoxPlaceTest, WholeOnTheScreenAndClearOfWhatItMayNotCover) {
    const Case& c = GetParam();
    const QRect screen(QPoint(0, 0), (QSizeF(c.device) / c.scale).toSize());
    const HintBoxSurroundings a = around(screen, c.window, c.seats);
    const QRect box = HintBoxFrame(c.box, LeastHeight, a);
    EXPECT_EQ(box, c.frame);
    EXPECT_TRUE(screen.contains(box));
    EXPECT_GE(box.height(), LeastHeight);
    EXPECT_GE(box.width(), c.box.width());
    if (c.room != Case::Nowhere) {
        EXPECT_TRUE(KeepsClear(box, a));
        EXPECT_FALSE(box.intersects(a.keepClear));
        for (const QRect& seat : a.seats)
            EXPECT_FALSE(box.intersects(seat));
    }
    if (c.room == Case::BesideGame) {
        EXPECT_FALSE(box.intersects(a.game));
    }
    // Its own size wherever that keeps clear: then nothing changes.
    if (c.room != Case::Nowhere && c.frame.size() == c.box) {
        EXPECT_EQ(box.topLeft(), HintBoxPlace(c.box, a));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, HintBoxPlaceTest,
    testing::Values(
        Case{"wide: right of the game", {1280, 1024}, 1, Framed, TallBox, 2, {{724, 43}, TallBox},
             Case::BesideGame},
        Case{"1024x768: below the game", {1024, 768}, 1, Framed, TallBox, 2, {{90, 528}, TallBox},
             Case::BesideGame},
        Case{"1366x768 at 1.25: right of the game", {1366, 768}, 1.25, Framed, TallBox, 2,
             {{724, 43}, TallBox}, Case::BesideGame},
        Case{"1280x1024 at 1.25: below the game", {1280, 1024}, 1.25, Framed, TallBox, 2,
             {{90, 528}, TallBox}, Case::BesideGame},
        Case{"800x600: over the empty seats", {800, 600}, 1, Framed, ShortBox, 2,
             {{498, 450}, ShortBox}, Case::BesideSeats},
        Case{"800x600, taller: over the empty seats", {800, 600}, 1, Framed, TallBox, 2,
             {{498, 420}, TallBox}, Case::BesideSeats},
        Case{"1920x1200 at 2: over the empty seats", {1920, 1200}, 2, Framed, TallBox, 2,
             {{658, 420}, TallBox}, Case::BesideSeats},
        Case{"1280x1024 at 2: the empty seats' columns, scrolling", {1280, 1024}, 2, FramedAt2,
             TallBox, 2, {321, 404, 319, 108}, Case::BesideSeats},
        Case{"1280x1024 at 2, shorter: the empty seats' columns, scrolling", {1280, 1024}, 2,
             FramedAt2, ShortBox, 2, {321, 404, 319, 108}, Case::BesideSeats},
        Case{"1280x1024 at 2, four seats: above the game, scrolling", {1280, 1024}, 2, FramedAt2,
             TallBox, 4, {0, 0, 640, 43}, Case::BesideSeats},
        Case{"640x480, four seats: no room, as little into the slots as can be", {640, 480}, 1, Framed, TallBox, 4,
             {{0, 300}, TallBox}, Case::Nowhere}),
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
