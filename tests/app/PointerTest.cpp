// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "GameState.h"
#include "TableGeometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {
// Die 0 lies at (65, 40), die 1 at (115, 155), die 2 at (370, 50): the start places.
constexpr QPoint OnDie0{80, 60};
// Lies 20 pixels in from die 2's corner at (370, 50), both across and down.
constexpr QPoint OnDie2{390, 70};
constexpr QPoint OnTableAwayFromDice{250, 20};

QPoint inSlot(int slot) {
    const PixelRect inner = SlotInner(slot);
    return {(inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2};
}

// Real events through the platform window: a click is press and release, a
// double click press, release, press, release, from which Qt makes the
// double-click event itself.
class PointerTest : public AppTest {
  protected:
    // Startup resets scores and seats, so a test lays out its turn after this, through thrown()
    // and putAside().
    void SetUp() override { StartForm(); }

    QWindow* window() const { return form->windowHandle(); }
    // Points are in the coordinates that Game.MouseX and Game.MouseY hold; InWindow turns them
    // into the window's own.
    void move(QPoint at) { QTest::mouseMove(window(), InWindow(at.x(), at.y())); }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window(), button, {}, InWindow(at.x(), at.y()));
    }
    // The first press already works as a plain click, so tests using this expect the result of two
    // presses at one place.
    void doubleClick(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(window(), button, {}, InWindow(at.x(), at.y()));
    }

    // A turn after a throw, the five dice on the table at their start places.
    static void thrown() {
        Game.PlayerKind = {Human, NoPlayer, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        // With 1 here the dice would not react to clicks, as NothingMovesBeforeTheTurnsFirstThrow
        // shows.
        Game.MustThrow = 0;
        Game.DieFace = {1, 5, 2, 3, 4};
        Game.DieState = {OnTable, OnTable, OnTable, OnTable, OnTable};
    }

    // A die aside is recorded twice, in its state and in its slot, and the two have to agree.
    static void putAside(int die, int slot) {
        Game.DieState[die] = PutAside;
        Game.AsideSlots[slot] = die;
    }

    // Everything but the pointer position is as it was.
    static void expectUnchanged(GameState before) {
        // The parameter is a copy, so the current pointer position can be written into it before
        // the whole states are compared.
        before.MouseX = Game.MouseX;
        before.MouseY = Game.MouseY;
        EXPECT_EQ(Game, before);
    }
};

TEST_F(PointerTest, MovesKeepTheLastPosition) {
    move({123, 234});
    EXPECT_EQ(Game.MouseX, 123);
    EXPECT_EQ(Game.MouseY, 234);
}

TEST_F(PointerTest, ClickOnADieHighlightsItAndASecondClickTakesItOff) {
    thrown();
    click(OnDie0);
    EXPECT_EQ(Game.SelectedDie, 0);
    // Die 0 shows a 1, whose single pip covers the middle of the 50-pixel face. The pip is black
    // there, so the inverted image has white at (25, 25).
    EXPECT_EQ(Client().BackBuffer().pixel(Game.DieX[0] + 25, Game.DieY[0] + 25),
              qRgb(255, 255, 255))
        << "drawn highlighted";
    click(OnDie2);
    EXPECT_EQ(Game.SelectedDie, 2);
    click(OnDie2);
    EXPECT_EQ(Game.SelectedDie, NoDie);
}

TEST_F(PointerTest, HighlightedDieGoesIntoTheEmptySlotClicked) {
    thrown();
    click(OnDie0);
    click(inSlot(3));
    EXPECT_EQ(Game.AsideSlots[3], 0);
    EXPECT_EQ(Game.DieState[0], PutAside);
    EXPECT_EQ(Game.SelectedDie, NoDie);
    // Die 0 shows a 1, which alone counts 100.
    EXPECT_EQ(Game.SelectionPoints, 100);
}

TEST_F(PointerTest, ClicksThatHitNothingChangeNothing) {
    thrown();
    click(OnDie0);
    // Taken with die 0 highlighted: a click wrongly counted as a slot hit would move it, and a
    // miss must not drop the highlight either.
    const GameState before = Game;
    const PixelRect frame = SlotFrame(0);
    const QPoint misses[] = {
        OnTableAwayFromDice,
        {Game.DieX[0] + DieSize + 1, Game.DieY[0]},        // just right of die 0's hit area
        {frame.left, (frame.top + frame.bottom) / 2},      // the slot frame's leftmost column
        {(frame.left + frame.right) / 2, frame.top},       // its top row
        {frame.right + 1, (frame.top + frame.bottom) / 2}, // between two slots
    };
    for (const QPoint at : misses) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        click(at);
        expectUnchanged(before);
    }
}

// Counterpart of the misses above: the frame's column left is outside, left + 1 inside, and
// likewise for its top row.
TEST_F(PointerTest, InnerEdgeOfTheFramePixelsAddressesTheSlot) {
    thrown();
    click(OnDie0);
    const PixelRect frame = SlotFrame(1);
    click({frame.left + 1, frame.top + 1});
    EXPECT_EQ(Game.AsideSlots[1], 0);
}

// A full slot wins over the highlight: die 3 returns to the table and die 0 is not placed in its
// stead. Dice 1 and 4 stay in slots 0 and 4, with no closing up of gaps.
TEST_F(PointerTest, ClickOnAnOccupiedSlotGivesItsDieBackAndDropsTheHighlight) {
    thrown();
    putAside(1, 0);
    putAside(3, 2);
    putAside(4, 4);
    click(OnDie0);
    click(inSlot(2));
    EXPECT_EQ(Game.SelectedDie, NoDie);
    EXPECT_EQ(Game.DieState[3], OnTable);
    EXPECT_EQ(Game.DieState[0], OnTable);
    EXPECT_EQ(Game.AsideSlots,
              (std::array<std::int32_t, SlotCount>{1, EmptySlot, EmptySlot, EmptySlot, 4}));
}

TEST_F(PointerTest, DoubleClickOnADieMovesItToTheFirstEmptySlot) {
    thrown();
    putAside(3, 0);
    putAside(4, 1);
    doubleClick(OnDie0);
    EXPECT_EQ(Game.AsideSlots[2], 0);
    EXPECT_EQ(Game.DieState[0], PutAside);
    EXPECT_EQ(Game.SelectedDie, NoDie) << "the second press found no die under the pointer";
}

// The first press puts die 0 into slot 1 and uses up the highlight; the second finds the slot full
// and returns the die.
TEST_F(PointerTest, DoubleClickOnAnEmptySlotPlacesTheDieAndGivesItBack) {
    thrown();
    click(OnDie0);
    doubleClick(inSlot(1));
    EXPECT_EQ(Game.DieState[0], OnTable);
    EXPECT_EQ(Game.AsideSlots[1], EmptySlot);
    EXPECT_EQ(Game.SelectedDie, NoDie);
}

// The first press empties the slot; the second finds it empty with no die highlighted and has
// nothing to place.
TEST_F(PointerTest, DoubleClickOnAnOccupiedSlotOnlyGivesItsDieBack) {
    thrown();
    putAside(2, 1);
    doubleClick(inSlot(1));
    EXPECT_EQ(Game.DieState[2], OnTable);
    EXPECT_EQ(Game.AsideSlots[1], EmptySlot);
    EXPECT_EQ(Game.SelectedDie, NoDie);
}

TEST_F(PointerTest, RightClickAndRightDoubleClickPutTheDieAside) {
    thrown();
    putAside(3, 0);
    // No highlight is needed: a right click sends the die under the pointer straight to the first
    // empty slot, here 1.
    click(OnDie0, Qt::RightButton);
    EXPECT_EQ(Game.AsideSlots[1], 0);
    doubleClick(OnDie2, Qt::RightButton);
    EXPECT_EQ(Game.AsideSlots[2], 2);
    EXPECT_EQ(Game.AsideSlots[3], EmptySlot) << "the second press found no die";
}

TEST_F(PointerTest, RightPressWorksAtTheLastMovePosition) {
    thrown();
    move(OnDie0);
    // A press reported at another place without a move before it, as some
    // platforms send: the last move decides.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(OnDie2), QPointF(OnDie2), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // Sent straight to the widget, past the window, so no move to die 2 comes before it.
    QApplication::sendEvent(&Client(), &press);
    EXPECT_EQ(Game.AsideSlots[0], 0);
    EXPECT_EQ(Game.DieState[2], OnTable);
}

TEST_F(PointerTest, MiddleButtonDoesNothing) {
    thrown();
    click(OnDie0);
    const GameState before = Game;
    click(OnDie2, Qt::MiddleButton);
    doubleClick(OnDie2, Qt::MiddleButton);
    click(inSlot(0), Qt::MiddleButton);
    expectUnchanged(before);
}

TEST_F(PointerTest, NothingMovesBeforeTheTurnsFirstThrow) {
    thrown();
    Game.MustThrow = 1;
    const GameState before = Game;
    click(OnDie0);
    doubleClick(OnDie2);
    click(OnDie0, Qt::RightButton);
    click(inSlot(0));
    expectUnchanged(before);
}

// thrown() is left out, so the clicks meet the state startup leaves, with no game running.
TEST_F(PointerTest, NothingMovesBeforeAnyGame) {
    const GameState before = Game;
    click(QPoint(StartPlaces[0].x + 10, StartPlaces[0].y + 10));
    doubleClick(QPoint(StartPlaces[1].x + 10, StartPlaces[1].y + 10));
    click(QPoint(StartPlaces[2].x + 10, StartPlaces[2].y + 10), Qt::RightButton);
    click(inSlot(0));
    expectUnchanged(before);
}
} // namespace
