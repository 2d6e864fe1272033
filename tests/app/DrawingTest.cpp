// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "BoardColours.h"
#include "EngineHooks.h"
#include "GameState.h"
#include "TableGeometry.h"

#include <QScreen>
#include <QTest>

namespace {
const QRgb Green = qRgb(TableGreen.red, TableGreen.green, TableGreen.blue);

// The face 1 has one pip in its middle: black, white when highlighted.
constexpr QPoint PipOfFaceOne{25, 25};

class DrawingTest : public AppTest {
  protected:
    void SetUp() override { StartForm(); }

    // What the platform shows of the window now, in client coordinates.
    QImage onScreen() const {
        const QImage window = form->screen()->grabWindow(form->winId()).toImage();
        return window.copy(QRect(Client().mapTo(form.get(), QPoint(0, 0)), Client().size()));
    }

    // Five dice thrown at their start places, all showing 1.
    static void throwDice() {
        Game.PlayerNames = {"Ann", "Ben", "", ""};
        Game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        Game.MustThrow = 0;
        Game.DieFace = {1, 1, 1, 1, 1};
        Game.DieState = {OnTable, OnTable, OnTable, OnTable, OnTable};
    }

    static QPoint pipOfDie(int die) {
        return QPoint(Game.DieX[die], Game.DieY[die]) + PipOfFaceOne;
    }
};

TEST_F(DrawingTest, BackBufferAfterStartUpIsThePaintedBoard) {
    EXPECT_EQ(Client().BackBuffer(), PaintedBoard());
    // Below the buttons the screen shows the buffer.
    const QRect belowButtons(0, 180, 632, 434 - 180);
    EXPECT_EQ(onScreen().copy(belowButtons), PaintedBoard().copy(belowButtons));
}

TEST_F(DrawingTest, DiceTableReachesTheScreenBeforeTheHookReturns) {
    throwDice();
    Hooks.DrawDiceTable();
    // No event has been handled since: only the immediate copy can have put the die there.
    EXPECT_EQ(onScreen().pixel(pipOfDie(0)), qRgb(0, 0, 0));
    EXPECT_EQ(Client().BackBuffer().pixel(pipOfDie(0)), qRgb(0, 0, 0));
}

TEST_F(DrawingTest, ScoreBoardReachesTheScreenWithoutRepaintingTheBoard) {
    throwDice();
    Hooks.DrawScoreBoard();
    const QImage screen = onScreen();
    const PixelRect names = ScoreBoardArea;
    bool written = false;
    for (int x = names.left; x <= names.right && !written; ++x)
        written = screen.pixel(x, NameRow + 8) != Green;
    EXPECT_TRUE(written);
    // The board from GameState would show the dice: the immediate path drew only the score board.
    EXPECT_EQ(Client().BackBuffer().pixel(pipOfDie(0)), Green);
}

TEST_F(DrawingTest, ScatterErasesTheOldPlacesAtOnce) {
    throwDice();
    Hooks.DrawDiceTable();
    const QPoint oldPip = pipOfDie(2);
    ASSERT_EQ(onScreen().pixel(oldPip), qRgb(0, 0, 0));
    Hooks.ScatterDice();
    EXPECT_EQ(onScreen().pixel(oldPip), Green);
}

TEST_F(DrawingTest, RepaintAskedForStillRunsAfterImmediateDrawing) {
    throwDice();
    Hooks.RepaintBoard();
    Hooks.DrawDiceTable();
    ASSERT_NE(Client().BackBuffer(), PaintedBoard()) << "no score board yet";
    const QRect belowButtons(0, 180, 632, 434 - 180);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return onScreen().copy(belowButtons) == PaintedBoard().copy(belowButtons); }));
}

TEST_F(DrawingTest, PlatformPaintRedrawsFromGameState) {
    throwDice();
    Game.SelectedDie = 3;
    Client().update();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return onScreen().pixel(pipOfDie(3)) == qRgb(255, 255, 255); }));
    EXPECT_EQ(onScreen().pixel(pipOfDie(4)), qRgb(0, 0, 0));
}

TEST_F(DrawingTest, ResizingAddsGreenAndKeepsTheBoardInPlace) {
    form->resize(900, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage screen = onScreen();
        return screen.width() == 900 && screen.pixel(880, 600) == Green;
    }));
    const QImage screen = onScreen();
    EXPECT_EQ(screen.pixel(WholeBoard.right + 1, 100), Green);
    EXPECT_EQ(screen.pixel(100, WholeBoard.bottom + 1), Green);
    const QRect belowButtons(0, 180, 640, 300);
    EXPECT_EQ(screen.copy(belowButtons), PaintedBoard().copy(belowButtons));
}
} // namespace
