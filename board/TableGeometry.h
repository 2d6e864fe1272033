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

constexpr bool PlacesClash(Place a, Place b) {
    return a.x - ApartDistance < b.x && b.x < a.x + ApartDistance && a.y - ApartDistance < b.y &&
           b.y < a.y + ApartDistance;
}
