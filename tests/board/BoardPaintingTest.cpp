// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardPainting.h"
#include "BoardColours.h"
#include "BoardImages.h"
#include "DicePlaces.h"
#include "GameState.h"
#include "RecordingCanvas.h"
#include "Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Kind = RecordingCanvas::Kind;
using Operation = RecordingCanvas::Operation;

// Draws the board onto a RecordingCanvas and checks the recorded fills, images and texts instead
// of pixels. The drawing functions read the global Game, so a test sets its fields first, draws,
// and then picks operations by kind, area or place. Their order in the recording matters too,
// since a later one paints over an earlier one. Recordings pile up over several draws, so a test
// that draws in a loop clears canvas.operations in between. Rectangles include their last row and
// column: a die's area ends at x + 49.
class BoardPaintingTest : public testing::Test {
  protected:
    RecordingCanvas canvas;

    // Game is global and would carry over from the test before. The reset has to come first, as
    // the start places are written into Game.
    void SetUp() override {
        Game = GameState{};
        SetStartPlaces();
    }

    // A turn after a throw of 1, 2, 3, 4, 6 with nothing put aside yet.
    static void afterAThrow() {
        Game.GameRunning = 1;
        Game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
        Game.DieFace = {1, 2, 3, 4, 6};
        Game.DieState.fill(OnTable);
    }

    // Matches the exact area; the large background fill does not count for a die or slot inside
    // it.
    std::vector<Operation> fillsOf(PixelRect area) const {
        std::vector<Operation> found;
        for (const Operation& o : canvas.Of(Kind::Fill))
            if (o.area == area) found.push_back(o);
        return found;
    }
    // Where in the recording the first fill of that area is.
    std::ptrdiff_t indexOfFill(PixelRect area) const {
        // Without such a fill the result is operations.size(), larger than any real index and one
        // past the end.
        const auto& ops = canvas.operations;
        return std::find_if(
                   ops.begin(), ops.end(),
                   [&](const Operation& o) { return o.kind == Kind::Fill && o.area == area; }) -
               ops.begin();
    }
    std::vector<Operation> imagesAt(int x, int y) const {
        std::vector<Operation> found;
        for (const Operation& o : canvas.Of(Kind::Image))
            if (o.x == x && o.y == y) found.push_back(o);
        return found;
    }
    Operation turnPointsText() const {
        // The turn points are the text at y 298; the score board writes at 360, 380 and 400.
        for (const Operation& o : canvas.Of(Kind::Text))
            if (o.y == 298) return o;
        ADD_FAILURE() << "no turn points written";
        return {};
    }
};

struct Edge {
    Rgb colour;
    PixelRect area;
};

// The edges must stand next to each other in the recording, from first on, in the given order. The
// size check keeps the index in range even if first came from a fill that was not found.
void expectFills(const std::vector<Operation>& ops, std::size_t first,
                 const std::vector<Edge>& edges) {
    ASSERT_LE(first + edges.size(), ops.size());
    for (std::size_t k = 0; k < edges.size(); ++k) {
        EXPECT_EQ(ops[first + k].kind, Kind::Fill);
        EXPECT_EQ(ops[first + k].colour, edges[k].colour) << "edge " << k;
        EXPECT_EQ(ops[first + k].area, edges[k].area) << "edge " << k;
    }
}
} // namespace

TEST_F(BoardPaintingTest, PaintDrawsBackgroundTableFramesStripBarsAndScoresInThatOrder) {
    afterAThrow();
    PaintBoard(canvas);
    const auto& ops = canvas.operations;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].colour, TableGreen);
    EXPECT_EQ(ops[0].area, (PixelRect{0, 0, 639, 479}));

    const auto slotFramesAt = indexOfFill({21, 278, 22, 331});
    const auto stripAt = indexOfFill({10, 350, 619, 429});
    const auto scoreBoardAt = indexOfFill({20, 361, 609, 408});
    EXPECT_LT(indexOfFill({23, 280, 72, 329}), slotFramesAt) << "the table comes before the frames";
    EXPECT_LT(slotFramesAt, stripAt);
    EXPECT_LT(stripAt, scoreBoardAt);

    for (int j = 0; j < 5; ++j) {
        // Slots are 96 pixels apart: for slot 2, e is 192 and the frame starts in column 213.
        const int e = 96 * j;
        const auto frameAt = static_cast<std::size_t>(indexOfFill({e + 21, 278, e + 22, 331}));
        // The order decides the shared corners: the lime edges come after the black ones, so
        // columns 73 and 74 of slot 0 end up lime in rows 330 and 331.
        expectFills(ops, frameAt,
                    {{Black, {e + 21, 278, e + 22, 331}},
                     {Black, {e + 21, 330, e + 74, 331}},
                     {Lime, {e + 21, 278, e + 74, 279}},
                     {Lime, {e + 73, 278, e + 74, 331}}});
    }

    const auto bars = static_cast<std::size_t>(stripAt) + 1;
    ASSERT_LT(bars + 4, ops.size());
    // Image number, x and y. The bars must follow the strip's fill directly, with the score
    // board's clearing right behind them.
    const std::vector<std::array<int, 3>> expectedBars{
        {306, 13, 349}, {307, 13, 420}, {308, 13, 355}, {309, 611, 355}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ops[bars + k].kind, Kind::Image);
        EXPECT_EQ(ops[bars + k].number, expectedBars[k][0]);
        EXPECT_EQ(ops[bars + k].x, expectedBars[k][1]);
        EXPECT_EQ(ops[bars + k].y, expectedBars[k][2]);
    }
    EXPECT_EQ(static_cast<std::size_t>(scoreBoardAt), bars + 4);
}

TEST_F(BoardPaintingTest, PaintBeforeAnyGameLeavesOutTheTable) {
    PaintBoard(canvas);
    EXPECT_TRUE(fillsOf({23, 280, 72, 329}).empty());
    EXPECT_TRUE(fillsOf({490, 290, 619, 319}).empty()) << "no turn points box";
    EXPECT_TRUE(canvas.Of(Kind::Text).empty());
    EXPECT_EQ(canvas.Of(Kind::Image).size(), 4u) << "only the frame bars";
}

TEST_F(BoardPaintingTest, TurnPointsBoxFrameAndTextComeInOrder) {
    afterAThrow();
    Game.TurnTotal = 400;
    DrawDiceTable(canvas);
    const auto& ops = canvas.operations;
    const auto box = static_cast<std::size_t>(indexOfFill({490, 290, 619, 319}));
    expectFills(ops, box,
                {{TableGreen, {490, 290, 619, 319}},
                 {Black, {510, 295, 511, 316}},
                 {Black, {510, 317, 601, 318}},
                 {Lime, {510, 295, 601, 296}},
                 {Lime, {602, 295, 603, 316}}});
    // The box fill, four edges and the text make six, so nothing is drawn after the text.
    ASSERT_EQ(ops.size(), box + 6);
    const Operation& text = ops.back();
    EXPECT_EQ(text.kind, Kind::Text);
    EXPECT_EQ(text.text, "400");
    EXPECT_EQ(text.face, "Arial");
    EXPECT_EQ(text.pixelHeight, 15);
    EXPECT_EQ(text.background, TableGreen);
    // The canvas counts 7 pixels a character here: 3 * 7 / 2 = 10.
    EXPECT_EQ(text.x, 557 - 10);
}

TEST_F(BoardPaintingTest, TurnPointsTurnBlackOnceTheTurnCanBeBanked) {
    struct Case {
        int mustThrow;
        int turnTotal;
        std::vector<int> asideFaces; // dice 0.. put into slots 0..
        std::string text;
        Rgb colour;
    };
    // The text is the turn total plus the points aside: 299 and a 5 make 349. Before a throw it is
    // black; after one, these cases need at least 350 and a counting die aside, so 400 with
    // nothing aside and 1000 with a lone 2 stay red.
    const std::vector<Case> cases{
        {1, 0, {}, "0", Black},
        {1, 349, {}, "349", Black},
        {0, 0, {}, "0", Red},
        {0, 400, {}, "400", Red},
        {0, 299, {5}, "349", Red},
        {0, 300, {5}, "350", Black},
        {0, 0, {1, 1, 1}, "1000", Black},
        {0, 0, {1}, "100", Red},
        {0, 1000, {2}, "1000", Red},
        {0, -50, {1, 5, 5, 5}, "550", Black},
    };
    for (const Case& c : cases) {
        // Clears the dice and slots of the case before; the canvas is not reset by it and is
        // cleared separately below.
        SetUp();
        afterAThrow();
        canvas.operations.clear();
        Game.MustThrow = c.mustThrow;
        Game.TurnTotal = c.turnTotal;
        for (std::size_t k = 0; k < c.asideFaces.size(); ++k) {
            Game.DieFace[k] = c.asideFaces[k];
            Game.DieState[k] = PutAside;
            Game.AsideSlots[k] = static_cast<std::int32_t>(k);
        }
        DrawDiceTable(canvas);
        const Operation text = turnPointsText();
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.colour, c.colour) << c.text << " with " << c.asideFaces.size() << " aside";
    }
}

TEST_F(BoardPaintingTest, DiceOnTheTableInIndexOrderWithTheHighlightedOneInverted) {
    afterAThrow();
    Game.SelectedDie = 3;
    // Moved away from its start place, so the check below shows that the position is read from
    // Game.
    Game.DieX[4] = 400;
    DrawDiceTable(canvas);
    const auto images = canvas.Of(Kind::Image);
    ASSERT_EQ(images.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(images[i].x, Game.DieX[i]);
        EXPECT_EQ(images[i].y, Game.DieY[i]);
        // Die 3 shows a 4 and so uses image 313; die 0 with a 1 uses 300.
        EXPECT_EQ(images[i].number, i == 3 ? 309 + Game.DieFace[i] : 299 + Game.DieFace[i]);
    }
    for (int j = 0; j < 5; ++j)
        EXPECT_LT(indexOfFill({96 * j + 23, 280, 96 * j + 72, 329}), 5) << "slots cleared first";
}

TEST_F(BoardPaintingTest, DieInASlotIsNeverHighlightedAndKeptDiceShowNowhere) {
    afterAThrow();
    // Die 1 is in slot 4 and die 3 in slot 1; die 2 is kept aside and in no slot. Die 3 is also
    // the selected one, but gets its normal image, 303, in the slot.
    Game.DieState = {OnTable, PutAside, KeptAside, PutAside, OnTable};
    Game.AsideSlots = {EmptySlot, 3, EmptySlot, EmptySlot, 1};
    Game.SelectedDie = 3;
    DrawDiceTable(canvas);

    for (int die : {1, 2, 3}) {
        EXPECT_TRUE(imagesAt(Game.DieX[die], Game.DieY[die]).empty()) << die;
        const auto erased =
            fillsOf({Game.DieX[die], Game.DieY[die], Game.DieX[die] + 49, Game.DieY[die] + 49});
        ASSERT_EQ(erased.size(), 1u) << die;
        EXPECT_EQ(erased[0].colour, TableGreen);
    }
    const auto inSlot1 = imagesAt(96 + 23, 280);
    ASSERT_EQ(inSlot1.size(), 1u);
    EXPECT_EQ(inSlot1[0].number, DieFaceImage(4));
    const auto inSlot4 = imagesAt(4 * 96 + 23, 280);
    ASSERT_EQ(inSlot4.size(), 1u);
    EXPECT_EQ(inSlot4[0].number, DieFaceImage(2));
    EXPECT_EQ(canvas.Of(Kind::Image).size(), 4u) << "two table dice and two slots";
    EXPECT_EQ(Game.SelectionPoints, 0);
    EXPECT_EQ(Game.AllAsideCount, 0) << "a 2 and a 4 aside count nothing";
}

TEST_F(BoardPaintingTest, BeforeTheFirstThrowEveryTableDieIsHidden) {
    afterAThrow();
    // This outweighs the OnTable states and the highlight: the five places are cleared and no die
    // is drawn.
    Game.MustThrow = 1;
    Game.SelectedDie = 1;
    DrawDiceTable(canvas);
    EXPECT_TRUE(canvas.Of(Kind::Image).empty());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(
            fillsOf({Game.DieX[i], Game.DieY[i], Game.DieX[i] + 49, Game.DieY[i] + 49}).size(), 1u);
}

TEST_F(BoardPaintingTest, FaceOutsideOneToSixDrawsNoImage) {
    afterAThrow();
    // 299 + 7 is 306, the number of the top frame bar, so a face has to be tested before it
    // becomes an image number. Die 4 takes its bad face into a slot, where the same rule holds.
    Game.DieFace = {0, 7, -1, 3, 1000};
    Game.DieState = {OnTable, OnTable, OnTable, OnTable, PutAside};
    Game.AsideSlots[0] = 4;
    DrawDiceTable(canvas);
    const auto images = canvas.Of(Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].number, DieFaceImage(3));
    EXPECT_EQ(fillsOf({Game.DieX[1], Game.DieY[1], Game.DieX[1] + 49, Game.DieY[1] + 49}).size(),
              1u);
}

TEST_F(BoardPaintingTest, TextsStartHalfTheirWidthLeftOfTheirColumn) {
    afterAThrow();
    Game.PlayerNames = {"Vodivaz", "Ruror", "", ""};
    Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
    struct Case {
        int width;
        int offset;
    };
    // Halves are rounded down: 7 gives 3 and 101 gives 50.
    for (const Case& c : std::vector<Case>{{7, 3}, {8, 4}, {1, 0}, {0, 0}, {101, 50}}) {
        canvas.operations.clear();
        canvas.width = [&](const std::string&) { return c.width; };
        DrawScoreBoard(canvas);
        DrawDiceTable(canvas);
        const auto texts = canvas.Of(Kind::Text);
        // Two taken seats with three texts each, then the turn points.
        ASSERT_EQ(texts.size(), 7u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(texts[k].x, 75 - c.offset) << c.width;
        for (std::size_t k = 3; k < 6; ++k)
            EXPECT_EQ(texts[k].x, 235 - c.offset) << c.width;
        EXPECT_EQ(texts[6].x, 557 - c.offset) << c.width;
    }
}

TEST_F(BoardPaintingTest, ScoreBoardWritesTakenSeatsInTheirOwnColumns) {
    Game.PlayerNames = {"Vodivaz", "Ruror", "Virivi", std::string(49, 'W')};
    // Seats keep their columns, 160 pixels apart, even with free seats between: seat 1 is at 235,
    // seat 3 at 555.
    Game.PlayerKind = {NoPlayer, Human, NoPlayer, Computer};
    Game.Scores = {0, 12345, 0, 0};
    Game.MissesLeft = {5, 3, 5, 1};
    Game.CurrentPlayer = 3;
    DrawScoreBoard(canvas);

    const auto& ops = canvas.operations;
    ASSERT_EQ(ops.size(), 7u);
    EXPECT_EQ(ops[0].area, (PixelRect{20, 361, 609, 408}));
    EXPECT_EQ(ops[0].colour, TableGreen);
    const std::vector<std::string> texts{"Ruror", "12345", "3", std::string(49, 'W'), "0", "1"};
    const std::vector<int> rows{360, 380, 400};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const Operation& text = ops[k + 1];
        const int column = k < 3 ? 235 : 555;
        EXPECT_EQ(text.text, texts[k]);
        EXPECT_EQ(text.y, rows[k % 3]);
        // The 49-letter name is 343 wide, half of it 171, so it starts at 384.
        EXPECT_EQ(text.x, column - 7 * static_cast<int>(texts[k].size()) / 2);
        EXPECT_EQ(text.colour, k < 3 ? Black : White);
        EXPECT_EQ(text.face, "Arial");
        EXPECT_EQ(text.pixelHeight, 16);
        EXPECT_EQ(text.background, TableGreen);
    }
}

TEST_F(BoardPaintingTest, WithoutAPenaltyTheScoreBoardShowsNoFailedTurns) {
    Game.PlayerKind = {Human, NoPlayer, NoPlayer, Computer};
    GameRules.PenaltyTurns = 0;
    GameRules.PenaltyPoints = 0;
    DrawScoreBoard(canvas);
    GameRules = DefaultRules;
    std::vector<std::string> texts;
    for (const Operation& text : canvas.Of(Kind::Text))
        texts.push_back(text.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{Game.PlayerNames[0], "0", Game.PlayerNames[3], "0"}));
}

TEST_F(BoardPaintingTest, NegativeNumbersAreWrittenWithAMinus) {
    Game.PlayerKind = {Human, NoPlayer, NoPlayer, NoPlayer};
    Game.Scores[0] = -50;
    // The lowest 32-bit value, written as a difference because 2147483648 itself does not fit an
    // int.
    Game.MissesLeft[0] = -2147483647 - 1;
    DrawScoreBoard(canvas);
    const auto texts = canvas.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "-50");
    EXPECT_EQ(texts[2].text, "-2147483648");
}
