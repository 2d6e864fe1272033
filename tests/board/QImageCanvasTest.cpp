// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QImageCanvas.h"
#include "BoardColours.h"
#include "BoardImages.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <set>

namespace {
// Paints through a QImageCanvas onto a small image filled with table green, then reads the pixels
// back to see what was touched. Each test compares that with the coordinates it passed in, and
// several also with the dirty rectangle, which the canvas gathers until it is taken. Anything
// painted in the same green would go unnoticed by changedArea.
class QImageCanvasTest : public testing::Test {
  protected:
    QImage image{60, 40, QImage::Format_RGB32};
    // Must stay declared after image, since members are built in the order of declaration and the
    // canvas is made from the image.
    QImageCanvas canvas{image};

    void SetUp() override { image.fill(qRgb(0, 128, 0)); }

    // The smallest rectangle of pixels that are not table green.
    QRect changedArea() const {
        // Starts as a null rectangle, which adds nothing to a union, so an untouched image gives a
        // null result.
        QRect area;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(0, 128, 0)) area |= QRect(x, y, 1, 1);
        return area;
    }
};
} // namespace

TEST_F(QImageCanvasTest, FillIncludesBothEnds) {
    canvas.SetFillColour(Red);
    canvas.FillRect(2, 3, 4, 5);
    // Columns 2 to 4 and rows 3 to 5, nine pixels in all. QRect made from two points includes both
    // corners, just as FillRect does.
    EXPECT_EQ(changedArea(), QRect(QPoint(2, 3), QPoint(4, 5)));
    EXPECT_EQ(image.pixel(4, 5), qRgb(255, 0, 0));
    canvas.FillRect(10, 10, 10, 10);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(11, 10), qRgb(0, 128, 0));
}

TEST_F(QImageCanvasTest, FillWithItsEndsSwappedDrawsNothing) {
    canvas.SetFillColour(Red);
    canvas.FillRect(5, 5, 4, 8);
    canvas.FillRect(5, 5, 8, 4);
    EXPECT_TRUE(changedArea().isNull());
    EXPECT_TRUE(canvas.TakeDirtyRect().isNull());
}

TEST_F(QImageCanvasTest, ImagesAreCopiedPixelForPixel) {
    // At y = -7 the first seven rows of the face fall above the image: its row 7 lands on row 0
    // and its row 46 on row 39, the last one.
    canvas.DrawImage(HighlightedFaceImage(5), 3, -7);
    const BoardImage& face = BoardImageNumber(HighlightedFaceImage(5));
    for (int y = 7; y < 47; ++y)
        for (int x = 0; x < 50 && x + 3 < image.width(); ++x) {
            const Rgb p = face.At(x, y);
            ASSERT_EQ(image.pixel(x + 3, y - 7), qRgb(p.red, p.green, p.blue)) << x << "," << y;
        }
    EXPECT_EQ(canvas.TakeDirtyRect(), QRect(3, 0, 50, 40)) << "clipped to the image";
}

TEST_F(QImageCanvasTest, UnknownImageNumbersDrawNothing) {
    for (int number : {0, 299, 316, -300})
        canvas.DrawImage(number, 0, 0);
    EXPECT_TRUE(changedArea().isNull());
    EXPECT_TRUE(canvas.TakeDirtyRect().isNull());
}

TEST_F(QImageCanvasTest, ArialIsAskedForByPixelSize) {
    QFont arial("Arial");
    arial.setPixelSize(15);
    const QFontInfo info(arial);
    EXPECT_EQ(info.pixelSize(), 15);
    // Liberation Sans stands in for Arial and keeps its widths: digits are 0.556 em.
    canvas.SetFont("Arial", 15, Black);
    EXPECT_EQ(canvas.TextWidth("0"), 8);
    // Ten digits of 8.34 pixels make 83.4, so 83 rather than ten times the rounded 8: the width is
    // rounded for the whole text, not for each character.
    EXPECT_EQ(canvas.TextWidth("1234567890"), 83);
    canvas.SetFont("Arial", 16, Black);
    EXPECT_EQ(canvas.TextWidth("0"), 9);
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

TEST_F(QImageCanvasTest, TextStandsInACellOfTheFillColour) {
    canvas.SetFont("Arial", 16, White);
    canvas.SetFillColour(Red);
    const int width = canvas.TextWidth("Ruror");
    canvas.TextOut(4, 6, "Ruror");

    QFont arial("Arial");
    arial.setPixelSize(16);
    const QFontMetrics metrics(arial, &image);
    // The cell is as wide as TextWidth says and as high as ascent plus descent, with (4, 6) as its
    // top left corner, not a point on the baseline.
    const QRect cell(4, 6, width, metrics.ascent() + metrics.descent());
    EXPECT_EQ(changedArea(), cell);
    // Plain letters: no shades between the text and the fill colour.
    std::set<QRgb> colours;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(255, 0, 0), qRgb(255, 255, 255)}));
    // The capital R stands on the baseline, its top a little below the top of the line.
    bool inkInTopRow = false;
    for (int x = cell.left(); x <= cell.right(); ++x)
        inkInTopRow = inkInTopRow || image.pixel(x, cell.top()) == qRgb(255, 255, 255);
    EXPECT_FALSE(inkInTopRow);
}

TEST_F(QImageCanvasTest, DirtyRectGathersEverythingSinceItWasLastTaken) {
    canvas.SetFillColour(Black);
    canvas.FillRect(1, 1, 2, 2);
    canvas.FillRect(10, 20, 11, 25);
    // One rectangle around both fills, including the untouched pixels between them. Taking it also
    // empties it, as the next line shows.
    EXPECT_EQ(canvas.TakeDirtyRect(), QRect(QPoint(1, 1), QPoint(11, 25)));
    EXPECT_TRUE(canvas.TakeDirtyRect().isNull());
    canvas.FillRect(-5, -5, 100, 3);
    // The fill reached beyond three edges, but the dirty rectangle stops at the image: columns 0
    // to 59, rows 0 to 3.
    EXPECT_EQ(canvas.TakeDirtyRect(), QRect(QPoint(0, 0), QPoint(59, 3)));
    canvas.SetFont("Arial", 16, White);
    canvas.TextOut(50, 30, "a long name that runs off the image");
    const QRect dirty = canvas.TakeDirtyRect();
    EXPECT_EQ(dirty.left(), 50);
    EXPECT_EQ(dirty.top(), 30);
    EXPECT_EQ(dirty.right(), 59);
}
