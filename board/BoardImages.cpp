// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardImages.h"

#include "BoardColours.h"
#include "TableGeometry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// A row of pixels as runs of one colour: each run starts at `from` and lasts
// up to the next run, the last one up to the end of the row.
struct Run {
    Rgb colour;
    // Runs must be listed by rising start, the first at 0, because runColour lets the last match
    // win.
    int from = 0;
};
using RunRow = std::vector<Run>;

// Scans the whole row and keeps the last run that starts at or before x. With {Black, 0}, {Lime,
// 2}, {Black, 602}, column 1 is Black, 2 to 601 are Lime and 602 onwards is Black. The row must
// hold at least one run, since front() is read first.
Rgb runColour(const RunRow& row, int x) {
    Rgb colour = row.front().colour;
    for (const Run& run : row)
        if (run.from <= x) colour = run.colour;
    return colour;
}

BoardImage blankImage(int width, int height) {
    return {width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), White)};
}

// Does no range check: x and y must lie inside the image, or the write lands in another row or
// outside the vector.
void setPixel(BoardImage& image, int x, int y, Rgb colour) {
    image.pixels[static_cast<std::size_t>(y * image.width + x)] = colour;
}

// Index of the last row and column, so DieEdge - x is the mirror image of column x.
constexpr int DieEdge = DieSize - 1;

// The top-left quarter of a die face; the rest mirrors it, and every row below
// the last one listed repeats it down to the middle.
const std::array<RunRow, 8>& faceCornerRows() {
    static const std::array<RunRow, 8> rows{{
        {{TableGreen, 0}, {Black, 3}},
        {{TableGreen, 0}, {Black, 1}, {DarkGrey, 4}},
        {{TableGreen, 0}, {Black, 1}, {DarkGrey, 2}, {LightGrey, 4}},
        {{Black, 0}, {DarkGrey, 2}, {LightGrey, 3}},
        {{Black, 0}, {DarkGrey, 1}, {LightGrey, 2}, {White, 7}},
        {{Black, 0}, {DarkGrey, 1}, {LightGrey, 2}, {White, 6}},
        {{Black, 0}, {DarkGrey, 1}, {LightGrey, 2}, {White, 5}},
        {{Black, 0}, {DarkGrey, 1}, {LightGrey, 2}, {White, 4}},
    }};
    return rows;
}

// A pip in its 8 x 8 box: K black, D dark grey, the rest white.
constexpr int PipBoxSize = 8;
// Row by row from the top; the grey pixels sit at the lower left, so a pip is not symmetric and is
// never mirrored like the face.
constexpr std::array<std::string_view, PipBoxSize> PipRows{
    "..KKKK..", ".KKKKKK.", "KKKKKKKK", "KKKKKKKK", "KDDDKKKK", "DDDDKKKK", ".DDDKKK.", "..DKKK..",
};

// Top-left pixels of the pip boxes of faces 1 to 6.
const std::array<std::vector<Place>, FaceCount>& pipBoxes() {
    static const std::array<std::vector<Place>, FaceCount> boxes{{
        {{21, 21}},
        {{9, 9}, {33, 33}},
        {{9, 9}, {21, 21}, {33, 33}},
        {{9, 9}, {33, 9}, {9, 33}, {33, 33}},
        {{9, 9}, {33, 9}, {21, 21}, {9, 33}, {33, 33}},
        {{10, 8}, {32, 8}, {10, 21}, {32, 21}, {10, 34}, {32, 34}},
    }};
    return boxes;
}

// Paints all 64 pixels of the box, the white ones too. That leaves no trace because the boxes
// start at 8 or further in, where the face is already white from column 4.
void drawPip(BoardImage& image, Place box) {
    for (int y = 0; y < PipBoxSize; ++y)
        for (int x = 0; x < PipBoxSize; ++x) {
            const char pixel = PipRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const Rgb colour = pixel == 'K' ? Black : pixel == 'D' ? DarkGrey : White;
            setPixel(image, box.x + x, box.y + y, colour);
        }
}

BoardImage dieFace(int face) {
    BoardImage image = blankImage(DieSize, DieSize);
    const auto& rows = faceCornerRows();
    for (int y = 0; y < DieSize; ++y) {
        // Distance to the nearer horizontal edge, capped at the last listed row: y = 2 and y =
        // DieEdge - 2 both use row 2, and a row in the middle uses row 7.
        const auto row = static_cast<std::size_t>(std::min({y, DieEdge - y, 7}));
        for (int x = 0; x < DieSize; ++x)
            setPixel(image, x, y, runColour(rows[row], std::min(x, DieEdge - x)));
    }
    // The face must be 1 to 6, as face - 1 indexes the array directly. Pips go on after the
    // background, which would otherwise cover them.
    for (Place box : pipBoxes()[static_cast<std::size_t>(face - 1)])
        drawPip(image, box);
    return image;
}

// The colour negative, except for the corners where the table shows through.
BoardImage highlighted(BoardImage image) {
    // White turns Black and a Black pip turns White. Without the test the TableGreen corners would
    // become {255, 127, 255} and stand out against the table.
    for (Rgb& pixel : image.pixels)
        if (pixel != TableGreen)
            pixel = {static_cast<std::uint8_t>(255 - pixel.red),
                     static_cast<std::uint8_t>(255 - pixel.green),
                     static_cast<std::uint8_t>(255 - pixel.blue)};
    return image;
}

// A band of equal rows, firstRow and lastRow both included. Rows that no band covers stay White,
// and a later band overwrites an earlier one.
struct BarRows {
    int firstRow = 0;
    int lastRow = 0;
    RunRow runs;
};

BoardImage frameBar(int width, int height, const std::vector<BarRows>& bands) {
    BoardImage image = blankImage(width, height);
    for (const BarRows& band : bands)
        for (int y = band.firstRow; y <= band.lastRow; ++y)
            for (int x = 0; x < width; ++x)
                setPixel(image, x, y, runColour(band.runs, x));
    return image;
}

constexpr int LongBarLength = 604;
constexpr int ShortBarLength = 65;
constexpr int BarThickness = 6;

// Lime starts one column later in each of rows 1 to 4 (2, 3, 4, 5) and its long run ends one
// earlier, which gives slanted ends. From row 2 a second Lime run grows at the right, until row 5
// has Lime only in columns 599 to 602. The last six columns of row 5 then repeat a row of
// frameRight.
BoardImage frameTop() {
    return frameBar(LongBarLength, BarThickness,
                    {{0, 0, {{Black, 0}}},
                     {1, 1, {{Black, 0}, {Lime, 2}, {Black, 602}}},
                     {2, 2, {{Black, 0}, {Lime, 3}, {Black, 601}, {Lime, 602}, {Black, 603}}},
                     {3, 3, {{Black, 0}, {Lime, 4}, {Black, 600}, {Lime, 601}, {Black, 603}}},
                     {4, 4, {{Black, 0}, {Lime, 5}, {Black, 599}, {Lime, 600}, {Black, 603}}},
                     {5, 5, {{Black, 0}, {Lime, 599}, {Black, 603}}}});
}

// Row 0 equals the last row of frameTop; below it the Lime narrows from the left, 599 to 602,
// until rows 4 and 5 are all Black.
BoardImage frameBottom() {
    return frameBar(LongBarLength, BarThickness,
                    {{0, 0, {{Black, 0}, {Lime, 599}, {Black, 603}}},
                     {1, 1, {{Black, 0}, {Lime, 600}, {Black, 603}}},
                     {2, 2, {{Black, 0}, {Lime, 601}, {Black, 603}}},
                     {3, 3, {{Black, 0}, {Lime, 602}, {Black, 603}}},
                     {4, 5, {{Black, 0}}}});
}

BoardImage frameLeft() {
    return frameBar(BarThickness, ShortBarLength, {{0, ShortBarLength - 1, {{Black, 0}}}});
}

BoardImage frameRight() {
    return frameBar(BarThickness, ShortBarLength,
                    {{0, ShortBarLength - 1, {{Black, 0}, {Lime, 1}, {Black, 5}}}});
}

using ImageSet = std::array<BoardImage, LastBoardImage - FirstBoardImage + 1>;

// Fills the whole range without gaps: plain faces take 300 to 305, the frame bars 306 to 309 and
// highlighted faces 310 to 315. A new image number needs a wider range as well as an assignment
// here.
ImageSet buildImages() {
    ImageSet images;
    // The explicit reference return type matters: a plain auto return would give a copy, and the
    // assignments below would be lost.
    auto slot = [&images](int number) -> BoardImage& {
        return images[static_cast<std::size_t>(number - FirstBoardImage)];
    };
    for (int face = 1; face <= FaceCount; ++face) {
        slot(DieFaceImage(face)) = dieFace(face);
        slot(HighlightedFaceImage(face)) = highlighted(dieFace(face));
    }
    slot(FrameTopImage) = frameTop();
    slot(FrameBottomImage) = frameBottom();
    slot(FrameLeftImage) = frameLeft();
    slot(FrameRightImage) = frameRight();
    return images;
}
} // namespace

// The first call builds the full set, whatever number it asks for. The returned reference stays
// valid until the program's statics are destroyed. For an unknown number the image has no pixels,
// so check its size before calling At.
const BoardImage& BoardImageNumber(int number) {
    static const ImageSet images = buildImages();
    static const BoardImage none;
    if (number < FirstBoardImage || number > LastBoardImage) return none;
    return images[static_cast<std::size_t>(number - FirstBoardImage)];
}
