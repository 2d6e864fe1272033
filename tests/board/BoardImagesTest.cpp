// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardImages.h"
#include "BoardColours.h"
#include "TableGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Compares the board's images pixel by pixel with small tables of colour letters, which colourOf
// turns into colours. The die tests run for the faces 1 to 6 and build on each other: the top rows
// fix the left half of the upper edge, the mirror test carries that to the other sides, and the
// highlighted face is checked as the negative of the normal one. The frame bars are compared row
// by row with lists of spans, and the last test asks for numbers that have no image.
constexpr Rgb Grey127{127, 127, 127};
// The negative of a 192 grey, 255 - 192; Grey127 above is 255 - 128.
constexpr Rgb Grey63{63, 63, 63};

// Case matters: 'L' is light grey, 'l' is lime. An unknown letter gives a colour that matches none
// of the named ones, so a typing slip in a table fails.
Rgb colourOf(char code) {
    switch (code) {
    case 'G':
        return TableGreen;
    case 'K':
        return Black;
    case 'D':
        return DarkGrey;
    case 'L':
        return LightGrey;
    case 'W':
        return White;
    case 'l':
        return Lime;
    default:
        return Rgb{1, 2, 3};
    }
}

std::string describe(Rgb c) {
    return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
}

// Top rows of a die face, columns 0 to 7; the colour of column 7 lasts up to the middle.
const std::vector<std::string> FaceTopRows{
    "GGGKKKKK", "GKKKDDDD", "GKDDLLLL", "KKDLLLLL", "KDLLLLLW", "KDLLLLWW", "KDLLLWWW", "KDLLWWWW",
};

// A pip in its box, '.' white.
const std::vector<std::string> PipBox{
    "..KKKK..", ".KKKKKK.", "KKKKKKKK", "KKKKKKKK", "KDDDKKKK", "DDDDKKKK", ".DDDKKK.", "..DKKK..",
};

struct FacePips {
    int face;
    std::vector<Place> boxes;
};
// Looked up as PipsOfFaces[face - 1], so the order has to stay 1 to 6. Each place is the top left
// of an 8 by 8 box: {21, 21} covers 21 to 28.
const std::vector<FacePips> PipsOfFaces{
    {1, {{21, 21}}},
    {2, {{9, 9}, {33, 33}}},
    {3, {{9, 9}, {21, 21}, {33, 33}}},
    {4, {{9, 9}, {33, 9}, {9, 33}, {33, 33}}},
    {5, {{9, 9}, {33, 9}, {21, 21}, {9, 33}, {33, 33}}},
    {6, {{10, 8}, {32, 8}, {10, 21}, {32, 21}, {10, 34}, {32, 34}}},
};

// Where a face's pips are drawn: inside rows and columns 8 to 41.
bool inPipArea(int x, int y) {
    return x >= 8 && x <= 41 && y >= 8 && y <= 41;
}
} // namespace

class DieFaceTest : public testing::TestWithParam<int> {};

TEST_P(DieFaceTest, TopRowsFollowTheCornerTable) {
    const BoardImage& image = BoardImageNumber(DieFaceImage(GetParam()));
    ASSERT_EQ(image.width, 50);
    ASSERT_EQ(image.height, 50);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 25; ++x) {
            const char code = FaceTopRows[y][std::min(x, 7)];
            EXPECT_EQ(image.At(x, y), colourOf(code)) << "at " << x << "," << y;
        }
}

TEST_P(DieFaceTest, MarginMirrorsAcrossBothMiddles) {
    const BoardImage& image = BoardImageNumber(DieFaceImage(GetParam()));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // Pips are shaded at the lower left, so they do not mirror.
            if (inPipArea(x, y)) continue;
            EXPECT_EQ(image.At(x, y), image.At(49 - x, y)) << "at " << x << "," << y;
            EXPECT_EQ(image.At(x, y), image.At(x, 49 - y)) << "at " << x << "," << y;
        }
    // The side rows between the rounded corners.
    for (int y = 7; y <= 42; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.At(x, y), colourOf(FaceTopRows[7][x])) << "at " << x << "," << y;
}

TEST_P(DieFaceTest, PipsLieInTheirBoxesOnWhite) {
    const int face = GetParam();
    const BoardImage& image = BoardImageNumber(DieFaceImage(face));
    const auto& boxes = PipsOfFaces[face - 1].boxes;
    for (int y = 8; y <= 41; ++y)
        for (int x = 8; x <= 41; ++x) {
            // Pixels outside the boxes stay white. For face 1, (21, 21) reads PipBox[0][0], a '.',
            // also white, and (23, 21) reads the black 'K' in column 2.
            Rgb expected = White;
            for (Place box : boxes)
                if (x >= box.x && x < box.x + 8 && y >= box.y && y < box.y + 8)
                    expected = colourOf(
                        PipBox[y - box.y][x - box.x] == '.' ? 'W' : PipBox[y - box.y][x - box.x]);
            EXPECT_EQ(image.At(x, y), expected) << "face " << face << " at " << x << "," << y;
        }
}

TEST_P(DieFaceTest, HighlightedFaceIsTheNegativeButForTheGreenCorners) {
    const int face = GetParam();
    const BoardImage& normal = BoardImageNumber(DieFaceImage(face));
    const BoardImage& lit = BoardImageNumber(HighlightedFaceImage(face));
    ASSERT_EQ(lit.width, 50);
    ASSERT_EQ(lit.height, 50);
    int green = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const Rgb n = normal.At(x, y);
            // The corners show the table behind the die, so they are not inverted.
            if (n == TableGreen) {
                ++green;
                EXPECT_EQ(lit.At(x, y), TableGreen);
                continue;
            }
            const Rgb negative{static_cast<std::uint8_t>(255 - n.red),
                               static_cast<std::uint8_t>(255 - n.green),
                               static_cast<std::uint8_t>(255 - n.blue)};
            EXPECT_EQ(lit.At(x, y), negative) << "at " << x << "," << y;
        }
    // Rows 0, 1 and 2 start with 3, 1 and 1 green pixels, which makes 5 for a corner and 20 for
    // four.
    EXPECT_EQ(green, 20);
    EXPECT_EQ(lit.At(0, 25), White);
    EXPECT_EQ(lit.At(1, 25), Grey127);
    EXPECT_EQ(lit.At(2, 25), Grey63);
    EXPECT_EQ(lit.At(5, 25), Black);
}

INSTANTIATE_TEST_SUITE_P(Faces, DieFaceTest, testing::Range(1, 7));

namespace {
// One row of a frame bar as the board's drawing lists it: colour over first..last.
struct Span {
    char colour;
    int first;
    int last;
};
struct BarRow {
    int firstRow;
    int lastRow;
    std::vector<Span> spans;
};

// Checks the table as well as the image: spans must follow on without a gap and fill the width,
// and the rows must add up to the height. A failing ASSERT leaves this helper, not the calling
// test.
void expectBar(int number, int width, int height, const std::vector<BarRow>& rows) {
    const BoardImage& image = BoardImageNumber(number);
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    int rowsChecked = 0;
    for (const BarRow& row : rows)
        for (int y = row.firstRow; y <= row.lastRow; ++y, ++rowsChecked) {
            int x = 0;
            for (const Span& span : row.spans) {
                ASSERT_EQ(span.first, x) << "the table leaves a gap in row " << y;
                for (; x <= span.last; ++x)
                    EXPECT_EQ(describe(image.At(x, y)), describe(colourOf(span.colour)))
                        << "image " << number << " at " << x << "," << y;
            }
            EXPECT_EQ(x, width);
        }
    EXPECT_EQ(rowsChecked, height);
}
} // namespace

// The spans of row 3 take 4 + 596 + 1 + 2 + 1 = 604 pixels. At the right end a second lime part
// grows by a pixel a row, from 1 in row 2 to 4 in row 5.
TEST(FrameBarTest, TopBar) {
    expectBar(
        FrameTopImage, 604, 6,
        {{0, 0, {{'K', 0, 603}}},
         {1, 1, {{'K', 0, 1}, {'l', 2, 601}, {'K', 602, 603}}},
         {2, 2, {{'K', 0, 2}, {'l', 3, 600}, {'K', 601, 601}, {'l', 602, 602}, {'K', 603, 603}}},
         {3, 3, {{'K', 0, 3}, {'l', 4, 599}, {'K', 600, 600}, {'l', 601, 602}, {'K', 603, 603}}},
         {4, 4, {{'K', 0, 4}, {'l', 5, 598}, {'K', 599, 599}, {'l', 600, 602}, {'K', 603, 603}}},
         {5, 5, {{'K', 0, 598}, {'l', 599, 602}, {'K', 603, 603}}}});
}

// The lime at the right end shrinks from 4 pixels to 1 over rows 0 to 3 and is gone in the last
// two.
TEST(FrameBarTest, BottomBar) {
    expectBar(FrameBottomImage, 604, 6,
              {{0, 0, {{'K', 0, 598}, {'l', 599, 602}, {'K', 603, 603}}},
               {1, 1, {{'K', 0, 599}, {'l', 600, 602}, {'K', 603, 603}}},
               {2, 2, {{'K', 0, 600}, {'l', 601, 602}, {'K', 603, 603}}},
               {3, 3, {{'K', 0, 601}, {'l', 602, 602}, {'K', 603, 603}}},
               {4, 5, {{'K', 0, 603}}}});
}

TEST(FrameBarTest, SideBars) {
    expectBar(FrameLeftImage, 6, 65, {{0, 64, {{'K', 0, 5}}}});
    expectBar(FrameRightImage, 6, 65, {{0, 64, {{'K', 0, 0}, {'l', 1, 4}, {'K', 5, 5}}}});
}

// The images have the numbers 300 to 315, so DieFaceImage(0), 299, lies just below them and
// HighlightedFaceImage(7), 316, just above.
TEST(BoardImageNumberTest, NumbersOutsideTheSixteenGiveAnEmptyImage) {
    for (int number :
         {-1, 0, DieFaceImage(0), DieFaceImage(-5), HighlightedFaceImage(7), 316, 1 << 30}) {
        const BoardImage& image = BoardImageNumber(number);
        EXPECT_EQ(image.width, 0) << number;
        EXPECT_TRUE(image.pixels.empty()) << number;
    }
    EXPECT_EQ(&BoardImageNumber(303), &BoardImageNumber(303)) << "built once";
}
