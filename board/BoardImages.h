// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

#include <vector>

// A picture the board draws opaquely, pixel for pixel, by its number.
struct BoardImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // row by row from the top-left pixel

    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

constexpr int FaceCount = 6;
constexpr bool IsFace(int face) {
    return face >= 1 && face <= FaceCount;
}

constexpr int DieFaceImage(int face) {
    return 299 + face;
}
constexpr int HighlightedFaceImage(int face) {
    return 309 + face;
}
constexpr int FrameTopImage = 306;
constexpr int FrameBottomImage = 307;
constexpr int FrameLeftImage = 308;
constexpr int FrameRightImage = 309;
constexpr int FirstBoardImage = 300;
constexpr int LastBoardImage = 315;

// The image under that number, built on first use; an empty image for a
// number the board does not have.
const BoardImage& BoardImageNumber(int number);
