// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run with QT_SCALE_FACTOR at a ratio that is not whole, 1.25 or 1.5: the
// marks drawn over the board lie on the device pixels the board's own have.
#include "KeyFixture.h"

#include "BoardKeys.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "HintMarks.h"
#include "KeyFocus.h"
#include "TableGeometry.h"

#include <QPushButton>
#include <QTest>
#include <QtMath>

#include <bitset>
#include <set>

namespace {
const QRgb Green = qRgb(0, 128, 0);
const QRgb Cyan = qRgb(FocusMarkColour.red, FocusMarkColour.green, FocusMarkColour.blue);

bool gold(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 150 && qBlue(pixel) < 100;
}

class FractionalScaleMarksTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        ratio = Client().devicePixelRatioF();
        ASSERT_NE(ratio, qFloor(ratio)) << "run with QT_SCALE_FACTOR=1.25 or 1.5";
    }

    // A throw: the dice at their start places.
    void thrown() {
        startGame(Human);
        key(Qt::Key_T, Qt::ControlModifier);
        Game.SelectedDie = NoDie;
        ScatterDice(&Client().BoardCanvas());
        SetStartPlaces();
        Hooks.DrawDiceTable();
    }

    QImage shown() const { return Client().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The device row or column through the middle of a board pixel.
    int device(int board) const { return qFloor((board + 0.5) * ratio); }

    qreal ratio = 1;
};

// Where a die's outline begins on the device, the ring begins: along the
// middle of every side no black or grey of the die shows beyond it.
TEST_F(FractionalScaleMarksTest, TheHintsRingCoversTheDiesEdges) {
    thrown();
    HintMarks marks(&Client());
    marks.Show(std::bitset<DiceCount>().set(), *form->findChild<QWidget*>("Button1"));
    QTest::qWait(50);
    const QImage board = Client().BackBuffer();
    const QImage withRings = shown();
    for (int die = 0; die < DiceCount; ++die) {
        SCOPED_TRACE(testing::Message() << "die " << die);
        const PixelRect square = DieSquare(Game.DieX[die], Game.DieY[die]);
        const int row = device((square.top + square.bottom) / 2);
        const int column = device((square.left + square.right) / 2);
        struct Side {
            QPoint outside;
            QPoint step;
        };
        for (const Side side : {Side{{device(square.left - 3), row}, {1, 0}},
                                Side{{device(square.right + 3), row}, {-1, 0}},
                                Side{{column, device(square.top - 3)}, {0, 1}},
                                Side{{column, device(square.bottom + 3)}, {0, -1}}}) {
            QPoint edge = side.outside;
            while (board.pixel(edge) == Green)
                edge += side.step;
            EXPECT_TRUE(gold(withRings.pixel(edge)))
                << "the die's edge at " << edge.x() << "," << edge.y() << " shows";
            EXPECT_EQ(withRings.pixel(edge - side.step), Green)
                << "the ring reaches beyond the die at " << edge.x() << "," << edge.y();
        }
    }
}

// The focus ring's dashes are as wide on every side, round a die as round a
// button, and the dashes as long.
TEST_F(FractionalScaleMarksTest, TheFocusRingIsEquallyWideOnEverySide) {
    thrown();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    const auto target = Client().findChild<BoardKeys*>()->Marked();
    ASSERT_TRUE(target.has_value());
    const PixelRect die = FocusMarkArea(*target);
    const QRect button = form->findChild<QPushButton*>("Button2")->geometry();
    const QImage onDie = shown();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form->findChild<QPushButton*>("Button2"));
    const QImage onButton = shown();
    const PixelRect aroundButton =
        ButtonFocusMarkArea({button.left(), button.top(), button.right(), button.bottom()});

    std::set<int> widths;
    std::set<int> dashes;
    auto measure = [&](const QImage& image, const PixelRect& ring) {
        // Across each side at its first dash beyond the corner, coming from
        // outside the ring; and along the top edge its first dash.
        struct Side {
            QPoint outside; // two board pixels out, level with the corner's end
            QPoint along;
            QPoint across; // inwards
        };
        const int out = 2;
        const int beyond = FocusMarkWidth;
        for (const Side side :
             {Side{{device(ring.left - out), device(ring.top + beyond)}, {0, 1}, {1, 0}},
              Side{{device(ring.right + out), device(ring.top + beyond)}, {0, 1}, {-1, 0}},
              Side{{device(ring.left + beyond), device(ring.top - out)}, {1, 0}, {0, 1}},
              Side{{device(ring.left + beyond), device(ring.bottom + out)}, {1, 0}, {0, -1}}}) {
            int run = 0;
            for (QPoint start = side.outside; run == 0 && image.rect().contains(start);
                 start += side.along) {
                QPoint at = start;
                for (int step = 0; step < 4 * ratio && image.pixel(at) != Cyan; ++step)
                    at += side.across;
                for (; image.pixel(at) == Cyan; at += side.across)
                    ++run;
            }
            widths.insert(run);
        }
        int run = 0;
        const int top = device(ring.top);
        int x = device(ring.left - out);
        while (image.pixel(x, top) != Cyan && x < device(ring.left + out))
            ++x;
        for (; image.pixel(x, top) == Cyan; ++x)
            ++run;
        dashes.insert(run);
    };
    measure(onDie, die);
    measure(onButton, aroundButton);
    EXPECT_EQ(widths.size(), 1u) << "from " << *widths.begin() << " to " << *widths.rbegin();
    EXPECT_NEAR(*widths.begin(), FocusMarkWidth * ratio, 0.99);
    EXPECT_EQ(dashes.size(), 1u);
}
} // namespace
