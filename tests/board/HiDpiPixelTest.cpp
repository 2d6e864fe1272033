// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardColours.h"
#include "BoardPainting.h"
#include "DicePlaces.h"
#include "GameState.h"
#include "QImageCanvas.h"
#include "TableGeometry.h"

#include <QImage>
#include <QtMath>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
QRgb toQRgb(Rgb c) {
    return qRgb(c.red, c.green, c.blue);
}
const QRgb Green = toQRgb(TableGreen);

// Where the board writes texts; everything else is fills and images.
const std::vector<QRect> TextZones{QRect(QPoint(512, 297), QPoint(601, 316)),
                                   QRect(QPoint(19, 357), QPoint(610, 419))};

bool inTextZone(int x, int y) {
    for (const QRect& zone : TextZones)
        if (zone.contains(x, y)) return true;
    return false;
}

// A game after a throw: a highlighted die, one in a slot, three seats on the
// score board and red turn points.
void midTurn() {
    Game = GameState{};
    SetStartPlaces();
    Game.PlayerNames = {"Vodivaz", "Ruror", "", "Rivoz"};
    Game.PlayerKind = {Human, Computer, NoPlayer, Human};
    Game.Scores = {1250, 0, 0, 9950};
    Game.MissesLeft = {5, 3, 0, 1};
    Game.CurrentPlayer = 3;
    Game.GameRunning = 1;
    Game.DieFace = {1, 6, 5, 4, 2};
    Game.DieState = {OnTable, OnTable, PutAside, OnTable, OnTable};
    Game.AsideSlots[2] = 2;
    Game.SelectedDie = 1;
    Game.TurnTotal = 250;
}

// The board as the main window's back buffer holds it at that pixel ratio.
QImage paintedAt(qreal ratio) {
    QImage image(QSize(WholeBoard.right + 1, WholeBoard.bottom + 1) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta); // a pixel the board forgets stands out
    QImageCanvas canvas(image);
    PaintBoard(canvas);
    return image;
}

// The device pixels of board pixel (x, y), at the ratio of the image.
QRect devicePixels(const QImage& image, int x, int y) {
    const qreal r = image.devicePixelRatio();
    return QRect(QPoint(qFloor(x * r), qFloor(y * r)),
                 QPoint(qCeil((x + 1) * r) - 1, qCeil((y + 1) * r) - 1));
}

// The device pixels that lie wholly within the board pixels of the zone.
QRect deviceZone(const QImage& image, const QRect& zone) {
    const qreal r = image.devicePixelRatio();
    return QRect(QPoint(qCeil(zone.left() * r), qCeil(zone.top() * r)),
                 QPoint(qFloor((zone.right() + 1) * r) - 1, qFloor((zone.bottom() + 1) * r) - 1));
}

// The board pixels holding ink of that colour in the zone, as a rectangle.
QRect inkIn(const QImage& image, const QRect& zone, QRgb ink) {
    const qreal r = image.devicePixelRatio();
    const QRect device = deviceZone(image, zone);
    QRect found;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (image.pixel(x, y) == ink) found |= QRect(qFloor(x / r), qFloor(y / r), 1, 1);
    return found;
}

std::string corners(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " +
           std::to_string(r.right()) + "," + std::to_string(r.bottom());
}

struct RatioCase {
    qreal ratio;
    friend void PrintTo(const RatioCase& c, std::ostream* out) { *out << "ratio " << c.ratio; }
};

class HiDpiPixelTest : public testing::TestWithParam<RatioCase> {};

// Images, frames and fills: every device pixel has the colour of a board
// pixel it lies on at 1x. At a whole ratio n each lies on one only, so every
// board pixel becomes an exact n x n block; at other ratios a device pixel
// across two board pixels takes either colour, and none is left undrawn.
TEST_P(HiDpiPixelTest, DevicePixelsHaveTheColoursOfTheBoardPixelsUnderThem) {
    const qreal ratio = GetParam().ratio;
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "mid-turn" : "start-up");
        Game = GameState{};
        if (running) midTurn();
        const QImage plain = paintedAt(1);
        const QImage scaled = paintedAt(ratio);
        ASSERT_EQ(scaled.deviceIndependentSize(), plain.size());
        int wrong = 0;
        for (int dy = 0; dy < scaled.height() && wrong < 10; ++dy)
            for (int dx = 0; dx < scaled.width() && wrong < 10; ++dx) {
                const QRect under(QPoint(qFloor(dx / ratio), qFloor(dy / ratio)),
                                  QPoint(qCeil((dx + 1) / ratio) - 1, qCeil((dy + 1) / ratio) - 1));
                if (inTextZone(under.left(), under.top()) ||
                    inTextZone(under.right(), under.bottom()))
                    continue;
                bool matches = false;
                for (int y = under.top(); y <= under.bottom(); ++y)
                    for (int x = under.left(); x <= under.right(); ++x)
                        matches = matches || scaled.pixel(dx, dy) == plain.pixel(x, y);
                if (!matches) {
                    ADD_FAILURE() << "device pixel " << dx << "," << dy << " over board pixels "
                                  << corners(under);
                    ++wrong;
                }
            }
    }
}

// Texts keep their widths and places and are drawn at the device's own
// resolution: sharp letters, not 1x letters blown up.
TEST_P(HiDpiPixelTest, TextsKeepTheirPlacesAndAreDrawnAtDeviceResolution) {
    midTurn();
    const qreal ratio = GetParam().ratio;
    QImage plainTarget(10, 10, QImage::Format_RGB32);
    QImage scaledTarget(QSize(10, 10) * ratio, QImage::Format_RGB32);
    scaledTarget.setDevicePixelRatio(ratio);
    QImageCanvas plainCanvas(plainTarget);
    QImageCanvas scaledCanvas(scaledTarget);
    for (const int pixels : {TurnPointsFontPixels, ScoreBoardFontPixels}) {
        plainCanvas.SetFont(BoardFontFace, pixels, Black);
        scaledCanvas.SetFont(BoardFontFace, pixels, Black);
        for (const std::string text : {"0", "250", "Vodivaz", "Ruror", "9950", "WWWW"})
            EXPECT_EQ(scaledCanvas.TextWidth(text), plainCanvas.TextWidth(text))
                << text << " at " << pixels << " pixels";
    }

    const QImage plain = paintedAt(1);
    const QImage scaled = paintedAt(ratio);
    struct Text {
        QRect zone;
        QRgb ink;
    };
    // Inside the frame bars: the names, scores and misses of seats 0 and 1 in
    // black, of seat 3 (on turn) in white.
    const std::vector<Text> texts{{TextZones[0], toQRgb(Red)},
                                  {QRect(QPoint(20, 358), QPoint(310, 418)), toQRgb(Black)},
                                  {QRect(QPoint(470, 358), QPoint(609, 418)), toQRgb(White)}};
    for (const Text& text : texts) {
        const QRect before = inkIn(plain, text.zone, text.ink);
        const QRect after = inkIn(scaled, text.zone, text.ink);
        ASSERT_FALSE(before.isEmpty());
        // The letters start where they did; finer outlines may end a pixel
        // or two further on.
        for (const int moved : {after.left() - before.left(), after.right() - before.right(),
                                after.top() - before.top(), after.bottom() - before.bottom()})
            EXPECT_LE(std::abs(moved), 2)
                << "ink " << corners(before) << " became " << corners(after);
    }
    // Plain letters: only ink and the green they stand on.
    const QRect letters = deviceZone(scaled, TextZones[0]);
    for (int y = letters.top(); y <= letters.bottom(); ++y)
        for (int x = letters.left(); x <= letters.right(); ++x)
            ASSERT_TRUE(scaled.pixel(x, y) == Green || scaled.pixel(x, y) == toQRgb(Red))
                << x << "," << y;
    // Some block within the letters is not of one colour: the text has finer
    // detail than its 1x picture.
    bool finer = false;
    for (int y = TextZones[0].top(); y <= TextZones[0].bottom() && !finer; ++y)
        for (int x = TextZones[0].left(); x <= TextZones[0].right() && !finer; ++x) {
            const QRect block = devicePixels(scaled, x, y);
            for (int dy = block.top(); dy <= block.bottom(); ++dy)
                for (int dx = block.left(); dx <= block.right(); ++dx)
                    finer = finer || scaled.pixel(dx, dy) != scaled.pixel(block.topLeft());
        }
    EXPECT_TRUE(finer);
}

// The device pixels in a run of one colour from `from` on, stepping by `step`.
int runFrom(const QImage& image, QPoint from, QPoint step, QRgb colour) {
    int run = 0;
    for (QPoint at = from; image.rect().contains(at) && image.pixel(at) == colour; at += step)
        ++run;
    return run;
}

// The first device pixel of that colour from `from` on, stepping by `step`.
QPoint firstFrom(const QImage& image, QPoint from, QPoint step, QRgb colour) {
    QPoint at = from;
    while (image.rect().contains(at) && image.pixel(at) != colour)
        at += step;
    return at;
}

// Every frame line of the slots and of the turn points box is two board
// pixels wide; on the device all are equally wide, across and down, and as
// wide as two board pixels are to within a device pixel.
TEST_P(HiDpiPixelTest, FrameLinesAreAllEquallyWideOnTheDevice) {
    midTurn();
    Game.AsideSlots[2] = EmptySlot; // a die in a slot would merge with its frame
    Game.DieState[2] = OnTable;
    const QImage image = paintedAt(GetParam().ratio);
    const qreal r = image.devicePixelRatio();
    auto device = [r](int x, int y) {
        return QPoint(qFloor((x + 0.5) * r), qFloor((y + 0.5) * r));
    };
    const QRgb lime = toQRgb(Lime);
    const QRgb black = toQRgb(Black);
    struct Frame {
        const char* name;
        PixelRect outer;
        int acrossRow;  // a row across the left and right edges, clear of texts
        int downColumn; // a column down the top and bottom edges
    };
    std::vector<Frame> frames;
    for (int slot = 0; slot < SlotCount; ++slot)
        frames.push_back({"slot", SlotFrame(slot), 305, SlotFrame(slot).left + 27});
    const FrameEdges tp = TurnPointsFrameEdges;
    frames.push_back({"turn points box",
                      {tp.left.left, tp.top.top, tp.right.right, tp.bottom.bottom},
                      tp.bottom.top - 2,
                      tp.left.left + 4});
    std::set<int> widths;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.name << " from column " << frame.outer.left);
        const QPoint right(1, 0);
        const QPoint down(0, 1);
        const QPoint leftEdge =
            firstFrom(image, device(frame.outer.left - 1, frame.acrossRow), right, black);
        const QPoint rightEdge =
            firstFrom(image, device(frame.outer.right + 1, frame.acrossRow), -right, lime);
        const QPoint topEdge =
            firstFrom(image, device(frame.downColumn, frame.outer.top - 1), down, lime);
        const QPoint bottomEdge =
            firstFrom(image, device(frame.downColumn, frame.outer.bottom + 1), -down, black);
        for (const int width :
             {runFrom(image, leftEdge, right, black), runFrom(image, rightEdge, -right, lime),
              runFrom(image, topEdge, down, lime), runFrom(image, bottomEdge, -down, black)}) {
            EXPECT_NEAR(width, FrameLineWidth * r, 0.99);
            widths.insert(width);
        }
    }
    EXPECT_EQ(widths.size(), 1u) << "widths from " << *widths.begin() << " to " << *widths.rbegin();
}

// The commands draw the table and the score board over what the paint drew:
// at any ratio that leaves every pixel as it was, frames included.
TEST_P(HiDpiPixelTest, DrawingTheTableAgainChangesNoPixel) {
    midTurn();
    QImage image = paintedAt(GetParam().ratio);
    const QImage painted = image.copy();
    QImageCanvas canvas(image);
    DrawDiceTable(canvas);
    DrawScoreBoard(canvas);
    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            changed += image.pixel(x, y) != painted.pixel(x, y);
    EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, HiDpiPixelTest,
                         testing::Values(RatioCase{2}, RatioCase{3}, RatioCase{1.25},
                                         RatioCase{1.5}, RatioCase{1.75}),
                         [](const testing::TestParamInfo<RatioCase>& info) {
                             return "Ratio" + std::to_string(qRound(info.param.ratio * 100));
                         });
} // namespace
