// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The fixed places of the board, shared by painting, scatter and the hit tests.
// Coordinates are pixels of the main window's client area; rectangles include
// both ends.

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool Contains(int x, int y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

constexpr int DieSize = 50;

// Thrown dice get DieX in TableLeft..TableLeft + TableXRange - 1, and likewise for y.
constexpr int TableLeft = 10;
constexpr int TableTop = 10;
constexpr int TableXRange = 420;
constexpr int TableYRange = 210;

// Two table places closer than this in both directions clash.
constexpr int ApartDistance = 60;

struct Place {
    int x = 0;
    int y = 0;
};
constexpr std::array<Place, 5> StartPlaces{{{65, 40}, {115, 155}, {370, 50}, {220, 95}, {325, 135}}};

constexpr PixelRect DieSquare(int x, int y) { return {x, y, x + DieSize - 1, y + DieSize - 1}; }
// One column and one row more than the die's image.
constexpr PixelRect DieHitArea(int x, int y) { return {x, y, x + DieSize, y + DieSize}; }

constexpr int SlotPitch = 96;
constexpr int SlotOffset(int slot) { return SlotPitch * slot; }
constexpr PixelRect SlotInner(int slot) {
    return {SlotOffset(slot) + 23, 280, SlotOffset(slot) + 72, 329};
}
constexpr PixelRect SlotFrame(int slot) {
    return {SlotOffset(slot) + 21, 278, SlotOffset(slot) + 74, 331};
}
// The frame's outer rectangle less its leftmost column and top row.
constexpr PixelRect SlotHitArea(int slot) {
    const PixelRect frame = SlotFrame(slot);
    return {frame.left + 1, frame.top + 1, frame.right, frame.bottom};
}

// With & rather than &&: the four tests cost less than the branches that would
// skip some of them, which the scatter's random places make hard to foresee.
// For single coordinates and for vectors of them, which the scatter tests
// several places with at once.
template <typename Coordinate>
constexpr auto CoordinatesClash(Coordinate ax, Coordinate ay, Coordinate bx, Coordinate by) {
    return (ax - ApartDistance < bx) & (bx < ax + ApartDistance) & (ay - ApartDistance < by) &
           (by < ay + ApartDistance);
}
constexpr bool PlacesClash(Place a, Place b) {
    return CoordinatesClash(a.x, a.y, b.x, b.y);
}

// A frame two pixels wide: left and bottom edges black, top and right edges
// lime, drawn in this order so that lime wins the shared corners.
struct FrameEdges {
    PixelRect left;
    PixelRect bottom;
    PixelRect top;
    PixelRect right;
};
constexpr int FrameLineWidth = 2;
constexpr FrameEdges SlotFrameEdges(int slot) {
    const PixelRect f = SlotFrame(slot);
    const int w = FrameLineWidth - 1;
    return {{f.left, f.top, f.left + w, f.bottom},
            {f.left, f.bottom - w, f.right, f.bottom},
            {f.left, f.top, f.right, f.top + w},
            {f.right - w, f.top, f.right, f.bottom}};
}

constexpr PixelRect WholeBoard{0, 0, 639, 479};

// The turn points box right of the slots. Its frame leaves the two by two
// pixels at its bottom-right corner green.
constexpr PixelRect TurnPointsArea{490, 290, 619, 319};
constexpr FrameEdges TurnPointsFrameEdges{
    {510, 295, 511, 316}, {510, 317, 601, 318}, {510, 295, 601, 296}, {602, 295, 603, 316}};
constexpr int TurnPointsCentre = 557;
constexpr int TurnPointsRow = 298;

// The strip along the bottom, its raised frame and the score board inside it.
constexpr PixelRect BoardStrip{10, 350, 619, 429};
constexpr Place FrameTopPlace{13, 349};
constexpr Place FrameBottomPlace{13, 420};
constexpr Place FrameLeftPlace{13, 355};
constexpr Place FrameRightPlace{611, 355};
constexpr PixelRect ScoreBoardArea{20, 361, 609, 408};
constexpr int ScoreColumnPitch = 160;
constexpr int ScoreColumn(int seat) { return ScoreColumnPitch * seat + 75; }
constexpr int NameRow = 360;
constexpr int ScoreRow = 380;
constexpr int MissesRow = 400;

// Arial 11 and 12 points at 96 dots per inch, as character heights in pixels.
inline constexpr const char* BoardFontFace = "Arial";
constexpr int TurnPointsFontPixels = 15;
constexpr int ScoreBoardFontPixels = 16;
