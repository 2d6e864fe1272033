// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run with QT_SCALE_FACTOR=2: the window has a device pixel ratio of 2.
#include "AppFixture.h"

#include "BoardPainting.h"
#include "DicePlaces.h"
#include "GameState.h"
#include "QImageCanvas.h"
#include "TableGeometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace {
constexpr qreal Ratio = 2;

class HiDpiWindowTest : public AppTest {
  protected:
    void SetUp() override {
        StartForm();
        ASSERT_EQ(Client().devicePixelRatioF(), Ratio) << "run with QT_SCALE_FACTOR=2";
    }

    // A turn after a throw, the dice at their start places, die 3 highlighted.
    static void thrown() {
        Game.PlayerNames = {"Ann", "Ben", "", ""};
        Game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        Game.MustThrow = 0;
        Game.DieFace = {1, 5, 2, 3, 4};
        Game.DieState.fill(OnTable);
        Game.SelectedDie = 3;
    }

    // A press as the platform delivers it for a device pixel: in board
    // pixels, with the half of a pixel where the device pixel is its right
    // or lower half.
    void press(int deviceX, int deviceY) {
        const QPointF at(deviceX / Ratio, deviceY / Ratio);
        QMouseEvent event(QEvent::MouseButtonPress, at, Client().mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Client(), &event);
    }
};

TEST_F(HiDpiWindowTest, BackBufferIsTheBoardAtTheWindowsResolution) {
    thrown();
    Client().update();
    QImage expected(QSize(WholeBoard.right + 1, WholeBoard.bottom + 1) * Ratio,
                    QImage::Format_RGB32);
    expected.setDevicePixelRatio(Ratio);
    QImageCanvas canvas(expected);
    PaintBoard(canvas);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Client().BackBuffer() == expected; }));
    EXPECT_EQ(Client().BackBuffer().devicePixelRatio(), Ratio);

    // The window shows it pixel for pixel, below the buttons.
    const QImage shown = Client().grab().toImage();
    ASSERT_EQ(shown.devicePixelRatio(), Ratio);
    const QRect belowButtons(QPoint(0, 180 * Ratio), QPoint(632 * Ratio - 1, 434 * Ratio - 1));
    EXPECT_TRUE(shown.copy(belowButtons).convertToFormat(QImage::Format_RGB32) ==
                expected.copy(belowButtons));
}

// The hit areas of the slots and the dice end where they do at ratio 1: a
// device pixel belongs to the board pixel it lies in.
TEST_F(HiDpiWindowTest, PressesHitTheBoardPixelTheirDevicePixelLiesIn) {
    const PixelRect slot = SlotHitArea(0);
    const PixelRect die = DieHitArea(StartPlaces[0].x, StartPlaces[0].y);
    const int slotRow = 300 * Ratio;
    const int dieRow = (die.top + 10) * Ratio;
    struct Case {
        int deviceX;
        int deviceY;
        bool slotHit;
        bool dieHit;
    };
    const int n = Ratio;
    const std::vector<Case> cases{
        {slot.left * n - 1, slotRow, false, false}, // right half of the frame's left column
        {slot.left * n, slotRow, true, false},      // left half of the first column of the area
        {slot.right * n + n - 1, slotRow, true, false},
        {(slot.right + 1) * n, slotRow, false, false},
        {48 * n, slot.top * n - 1, false, false}, // lower half of the frame's top row
        {48 * n, slot.top * n, true, false},
        {48 * n, slot.bottom * n + n - 1, true, false},
        {300, (slot.bottom + 1) * n, false, false},
        {die.left * n - 1, dieRow, false, false},
        {die.left * n, dieRow, false, true},
        {die.right * n + n - 1, dieRow, false, true},
        {(die.right + 1) * n, dieRow, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device pixel " << c.deviceX << "," << c.deviceY);
        Game = GameState{};
        SetStartPlaces();
        thrown();
        press(c.deviceX, c.deviceY);
        EXPECT_EQ(Game.AsideSlots[0] == 3, c.slotHit);
        EXPECT_EQ(Game.SelectedDie == 0, c.dieHit);
    }
}

TEST_F(HiDpiWindowTest, MovesKeepTheBoardPixelUnderThePointer) {
    const QPointF at(123.5, 234.5);
    QMouseEvent move(QEvent::MouseMove, at, Client().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Client(), &move);
    EXPECT_EQ(Game.MouseX, 123);
    EXPECT_EQ(Game.MouseY, 234);
}
} // namespace
