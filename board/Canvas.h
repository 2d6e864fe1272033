// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The drawing surface of the main window's client area. Rectangles include
// both their first and last column and row.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void SetFillColour(Rgb colour) = 0;
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // Draws one of the board images by its number, top-left pixel at (x, y).
    virtual void DrawImage(int number, int x, int y) = 0;
    virtual void SetFont(std::string_view face, int pixelHeight, Rgb colour) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    // Writes text with the top-left of its first cell at (x, y), on the fill colour.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
};
