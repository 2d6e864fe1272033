// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardColours.h"
#include "BoardImages.h"
#include "BoardPainting.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "QImageCanvas.h"
#include "Random.h"
#include "TableGeometry.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// Paints the board into an in-memory image and compares its pixels with the board images, colours
// and coordinates expected there. SetUp clears the global game state and points the drawing hooks
// at the fixture's canvas, so that what the game commands draw lands in the image the tests read.
// Several tests then write dice, slots or totals straight into the game state, and have to redraw
// the table or the score board before they look. The reading helpers match an image, count a
// colour or find the columns it occupies.
QRgb toQRgb(Rgb c) {
    return qRgb(c.red, c.green, c.blue);
}
// qRgb sets full alpha, and so does QImage::pixel on an RGB32 image, so whole values can be
// compared without masking.
const QRgb Green = toQRgb(TableGreen);

// The main window's back buffer with the board drawn into it through the Qt canvas.
class BoardPixelTest : public testing::Test {
  protected:
    QImage board{640, 480, QImage::Format_RGB32};
    // Has to follow the image: members are initialised in the order of their declaration, and the
    // canvas is built on the image.
    QImageCanvas canvas{board};

    // Has to reset everything a test can change, because TurnPointsColour calls it again between
    // its cases. The start places go in last, since they are stored in Game and clearing it
    // afterwards would lose them.
    void SetUp() override {
        board.fill(Qt::magenta); // so that a pixel the board forgets stands out
        Game = GameState{};
        Hooks = EngineHooks{};
        Hooks.DrawDiceTable = [this] { DrawDiceTable(canvas); };
        Hooks.DrawScoreBoard = [this] { DrawScoreBoard(canvas); };
        Hooks.ScatterDice = [this] { ScatterDice(&canvas); };
        Hooks.RepaintBoard = [this] { PaintBoard(canvas); };
        SetStartPlaces();
    }
    // The hooks are global and their lambdas hold this fixture's address, so they have to go
    // before the fixture is destroyed.
    void TearDown() override { Hooks = EngineHooks{}; }

    void startGame() {
        Game.PlayerNames = {"Vodivaz", "Ruror", "Virivi", "Rivoz"};
        Game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        StartGame();
    }
    // Seeding right before the throw makes the faces and places repeatable, whatever was drawn
    // from the generator earlier.
    void throwDice(std::uint32_t seed) {
        SeedRandom(seed);
        ThrowDice();
    }

    // Whether the area shows the image pixel for pixel.
    ::testing::AssertionResult showsImage(int number, int left, int top) const {
        const BoardImage& image = BoardImageNumber(number);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (board.pixel(left + x, top + y) != toQRgb(image.At(x, y)))
                    return ::testing::AssertionFailure()
                           << "image " << number << " differs at " << x << "," << y;
        return ::testing::AssertionSuccess();
    }
    int count(QRect area, QRgb colour) const {
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the area, hence <= in
        // the loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += board.pixel(x, y) == colour;
        return n;
    }
    bool allGreen(QRect area) const { return count(area, Green) == area.width() * area.height(); }
    // Columns of the area that hold a pixel of the colour.
    std::pair<int, int> inkColumns(QRect area, QRgb colour) const {
        // Without a pixel of the colour the result is {-1, -1}, which fails the callers' checks on
        // the left edge or the centre.
        int first = -1, last = -1;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (board.pixel(x, y) == colour) {
                    // Columns are the outer loop, so the first hit is the leftmost column, while
                    // the last one keeps being overwritten until the rightmost.
                    if (first == -1) first = x;
                    last = x;
                }
        return {first, last};
    }
};

// Both corners belong to the rectangle: 512 to 601 by 297 to 316 is 90 x 20 pixels.
const QRect TurnPointsInside(QPoint(512, 297), QPoint(601, 316));
// The name row inside the frame bars.
const QRect NameRows(QPoint(20, 361), QPoint(609, 376));
} // namespace

TEST_F(BoardPixelTest, StartUpBoardShowsOnlyTheFramesOnGreen) {
    PaintBoard(canvas);
    QImage expected(640, 480, QImage::Format_RGB32);
    expected.fill(Green);
    // Slot frames repeat every 96 pixels. Each is 54 x 54 with a ring two pixels thick, which
    // leaves 50 x 50 for a die: in slot 0, columns 23 to 72 and rows 280 to 329.
    for (int j = 0; j < 5; ++j) {
        const int e = 96 * j;
        for (int y = 278; y <= 331; ++y)
            for (int x = e + 21; x <= e + 74; ++x) {
                const bool ring = x <= e + 22 || x >= e + 73 || y <= 279 || y >= 330;
                if (!ring) continue;
                // Lime wins where the edges meet, so the top-left and bottom-right corners are
                // lime, and black keeps only the bottom-left one.
                const bool lime = y <= 279 || x >= e + 73;
                expected.setPixel(x, y, lime ? toQRgb(Lime) : toQRgb(Black));
            }
        // The corners are checked by themselves because the comparison of whole images below
        // cannot tell which pixel differs.
        EXPECT_EQ(board.pixel(e + 21, 278), toQRgb(Lime)) << "top-left corner of slot " << j;
        EXPECT_EQ(board.pixel(e + 74, 278), toQRgb(Lime));
        EXPECT_EQ(board.pixel(e + 74, 331), toQRgb(Lime));
        EXPECT_EQ(board.pixel(e + 21, 331), toQRgb(Black)) << "bottom-left corner of slot " << j;
    }
    const std::vector<std::array<int, 3>> bars{{FrameTopImage, 13, 349},
                                               {FrameBottomImage, 13, 420},
                                               {FrameLeftImage, 13, 355},
                                               {FrameRightImage, 611, 355}};
    for (const auto& [number, left, top] : bars) {
        EXPECT_TRUE(showsImage(number, left, top));
        const BoardImage& image = BoardImageNumber(number);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                expected.setPixel(left + x, top + y, toQRgb(image.At(x, y)));
    }
    // Everything else, the score board and where the turn points box would be, is green.
    EXPECT_TRUE(board == expected);
    EXPECT_TRUE(canvas.TakeDirtyRect() == board.rect());
}

TEST_F(BoardPixelTest, AfterAThrowTheFiveDiceShowAtTheirPlaces) {
    PaintBoard(canvas);
    startGame();
    EXPECT_EQ(count(TurnPointsInside, toQRgb(Black)) > 0, true) << "0 in black before the throw";
    throwDice(424242);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(showsImage(DieFaceImage(Game.DieFace[i]), Game.DieX[i], Game.DieY[i])) << i;
    EXPECT_GT(count(TurnPointsInside, toQRgb(Red)), 0) << "nothing put aside yet";

    // A repaint shows what the commands drew.
    const QImage drawn = board.copy();
    PaintBoard(canvas);
    EXPECT_TRUE(board == drawn);
}

TEST_F(BoardPixelTest, OldDiceAreErasedByTheNextThrow) {
    startGame();
    throwDice(7);
    // Copies of the arrays, since the next throw overwrites the places in Game.
    const auto oldX = Game.DieX;
    const auto oldY = Game.DieY;
    // Slot and die state are set together: the slot holds the die's index, and the state takes the
    // die off the table.
    Game.AsideSlots[0] = 0;
    Game.DieState[0] = PutAside;
    Game.DieFace[0] = 1;
    DrawDiceTable(canvas);
    throwDice(8);
    ASSERT_EQ(Game.DieState[0], KeptAside);
    std::vector<QRect> newSquares;
    for (int i = 0; i < 5; ++i)
        newSquares.emplace_back(Game.DieX[i], Game.DieY[i], 50, 50);
    for (int i = 0; i < 5; ++i)
        for (int y = oldY[i]; y < oldY[i] + 50; ++y)
            for (int x = oldX[i]; x < oldX[i] + 50; ++x) {
                bool covered = false;
                // Die 0 is kept aside and not drawn on the table, so its new square can hide
                // nothing. It still has an entry in newSquares, so that index k stays the die
                // number.
                for (int k = 1; k < 5; ++k)
                    covered = covered || newSquares[k].contains(x, y);
                if (!covered) {
                    ASSERT_EQ(board.pixel(x, y), Green) << "die " << i << " at " << x << "," << y;
                }
            }
    EXPECT_TRUE(allGreen(QRect(QPoint(23, 280), QPoint(72, 329))))
        << "the kept die has left its slot";
}

TEST_F(BoardPixelTest, HighlightShowsOnTheTableButNeverInASlot) {
    PaintBoard(canvas);
    startGame();
    throwDice(99);
    Game.SelectedDie = 2;
    Game.AsideSlots[1] = 3;
    Game.DieState[3] = PutAside;
    DrawDiceTable(canvas);
    EXPECT_TRUE(showsImage(HighlightedFaceImage(Game.DieFace[2]), Game.DieX[2], Game.DieY[2]));
    EXPECT_TRUE(showsImage(DieFaceImage(Game.DieFace[3]), 96 + 23, 280));
    // No neighbour can reach into this square: scattered dice are at least 60 pixels apart in one
    // direction, and a face is 50 wide.
    EXPECT_TRUE(allGreen(QRect(Game.DieX[3], Game.DieY[3], 50, 50)));

    // Even a highlight pointing at a die in a slot leaves the slot's image plain.
    Game.SelectedDie = 3;
    DrawDiceTable(canvas);
    EXPECT_TRUE(showsImage(DieFaceImage(Game.DieFace[3]), 96 + 23, 280));
    EXPECT_TRUE(showsImage(DieFaceImage(Game.DieFace[2]), Game.DieX[2], Game.DieY[2]));
}

TEST_F(BoardPixelTest, TurnPointsColour) {
    struct Case {
        int mustThrow;
        int turnTotal;
        int asideFace; // 0: nothing aside
        bool black;
    };
    // With a 5 aside, the colour flips between a total of 299 and 300. A total of 400 stays red
    // while nothing is aside, and MustThrow gives black even at zero.
    for (const Case& c : std::vector<Case>{
             {0, 299, 5, false}, {0, 300, 5, true}, {0, 400, 0, false}, {1, 0, 0, true}}) {
        // Starts from a cleared game, or the die put aside in one case would still lie in its slot
        // in the next.
        SetUp();
        startGame();
        Game.MustThrow = c.mustThrow;
        Game.TurnTotal = c.turnTotal;
        Game.DieFace = {c.asideFace, 2, 3, 4, 6};
        if (c.asideFace != 0) {
            Game.AsideSlots[0] = 0;
            Game.DieState[0] = PutAside;
        }
        DrawDiceTable(canvas);
        const int black = count(TurnPointsInside, toQRgb(Black));
        const int red = count(TurnPointsInside, toQRgb(Red));
        EXPECT_EQ(black > 0, c.black) << c.turnTotal << "+" << c.asideFace;
        EXPECT_EQ(red > 0, !c.black) << c.turnTotal << "+" << c.asideFace;
        // The three counts have to add up to the whole box, so a blended shade at the edge of a
        // letter would fail here.
        EXPECT_EQ(black + red + count(TurnPointsInside, Green),
                  TurnPointsInside.width() * TurnPointsInside.height());
        EXPECT_EQ(board.pixel(602, 317), Green) << "the box's frame leaves its corner open";
    }
}

TEST_F(BoardPixelTest, TextsAreCentredOnTheirColumns) {
    startGame();
    Game.PlayerKind = {Human, Human, Human, Human};
    // Names of odd and even widths, as the font measures them.
    canvas.SetFont("Arial", 16, Black);
    std::vector<std::string> names{"Vodivaz", "Ruror", "Ute", "Jo", "Sam", "Vivi"};
    std::string odd, even;
    // The last name of either parity wins. Which names are odd depends on the font, hence the two
    // assertions that both kinds were found.
    for (const std::string& name : names)
        (canvas.TextWidth(name) % 2 ? odd : even) = name;
    ASSERT_FALSE(odd.empty());
    ASSERT_FALSE(even.empty());
    Game.PlayerNames = {odd, even, odd, even};
    Game.CurrentPlayer = 3;
    DrawScoreBoard(canvas);
    for (int seat = 0; seat < 4; ++seat) {
        const int column = 160 * seat + 75;
        const int width = canvas.TextWidth(Game.PlayerNames[seat]);
        // Clipping to NameRows keeps the frame bars out: for seat 3 the column is 555, and 555 +
        // 70 = 625 is cut back to 609.
        const QRect around = QRect(QPoint(column - 70, 361), QPoint(column + 70, 376)) & NameRows;
        const auto [first, last] = inkColumns(around, seat == 3 ? toQRgb(White) : toQRgb(Black));
        // The text starts at column - width / 2, rounded down: a width of 41 covers column - 20 to
        // column + 20, a width of 40 ends at column + 19.
        EXPECT_GE(first, column - width / 2) << Game.PlayerNames[seat];
        EXPECT_LT(last, column - width / 2 + width) << Game.PlayerNames[seat];
        EXPECT_LE(std::abs((first + last) / 2 - column), 2) << Game.PlayerNames[seat];
    }
}

TEST_F(BoardPixelTest, ALongNameSpillsIntoTheNeighbouringColumns) {
    startGame();
    Game.PlayerNames[1] = std::string(20, 'W');
    DrawScoreBoard(canvas);
    // Black ink can only be the long name here: seat 0 is on turn and written in white, and seats
    // 2 and 3 are empty.
    const auto [first, last] = inkColumns(NameRows, toQRgb(Black));
    // 155 and 315 lie halfway between the column centre 235 and its neighbours 75 and 395.
    EXPECT_LT(first, 155);
    EXPECT_GT(last, 315);
    EXPECT_LE(std::abs((first + last) / 2 - 235), 2);
}

TEST_F(BoardPixelTest, EmptySeatsLeaveTheirColumnsGreen) {
    Game.PlayerNames = {"Vodivaz", "Ruror", "Virivi", "Rivoz"};
    // Seats 0 and 2 have names but no player, so a name alone must not put anything on the score
    // board.
    Game.PlayerKind = {NoPlayer, Human, NoPlayer, Computer};
    Game.GameRunning = 1;
    StartGame();
    EXPECT_EQ(Game.CurrentPlayer, 1);
    for (int column : {75, 395})
        EXPECT_TRUE(allGreen(QRect(QPoint(column - 50, 361), QPoint(column + 50, 408)))) << column;
    EXPECT_GT(count(QRect(QPoint(175, 361), QPoint(295, 408)), toQRgb(White)), 0);
    // Ends at 609 to stay clear of the right frame bar, which starts at 611.
    EXPECT_GT(count(QRect(QPoint(495, 361), QPoint(609, 408)), toQRgb(Black)), 0);
}
