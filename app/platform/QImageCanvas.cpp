// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QImageCanvas.h"

#include "BoardImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <utility>

namespace {
QColor toQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The target's pixels without its pixel ratio: painted in device coordinates.
QImage devicePixels(QImage& target) {
    return QImage(target.bits(), target.width(), target.height(), target.bytesPerLine(),
                  target.format());
}
} // namespace

QImageCanvas::QImageCanvas(QImage& target) : target(target) {}

void QImageCanvas::SetFillColour(Rgb colour) {
    fillColour = toQColor(colour);
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    if (area.isEmpty()) return;
    fillDevice(area);
    touch(area);
}

void QImageCanvas::fillDevice(const QRect& area) {
    QImage device = devicePixels(target);
    QPainter painter(&device);
    painter.fillRect(grid().DeviceRect(area), fillColour);
}

// Each device pixel takes the colour of the image pixel whose board pixel it
// belongs to.
void QImageCanvas::DrawImage(int number, int x, int y) {
    const BoardImage& picture = BoardImageNumber(number);
    if (picture.pixels.empty()) return;
    const QRect area(x, y, picture.width, picture.height);
    const BoardDeviceGrid& on = grid();
    QImage device = devicePixels(target);
    const QRect inside = device.rect();
    for (int row = 0; row < picture.height; ++row)
        for (int dy = on.DeviceY(y + row); dy < on.DeviceY(y + row + 1); ++dy) {
            if (!inside.contains(0, dy)) continue;
            auto* line = reinterpret_cast<QRgb*>(device.scanLine(dy));
            for (int column = 0; column < picture.width; ++column) {
                const Rgb pixel = picture.At(column, row);
                const QRgb colour = qRgb(pixel.red, pixel.green, pixel.blue);
                for (int dx = on.DeviceX(x + column); dx < on.DeviceX(x + column + 1); ++dx)
                    if (inside.contains(dx, 0)) line[dx] = colour;
            }
        }
    touch(area);
}

void QImageCanvas::SetFont(std::string_view face, int pixelHeight, Rgb colour) {
    font = QFont(toQString(face));
    font.setPixelSize(pixelHeight);
    // Plain pixels in the text colour, as the board's small texts always had.
    font.setStyleStrategy(QFont::NoAntialias);
    textColour = toQColor(colour);
}

int QImageCanvas::TextWidth(std::string_view text) {
    return QFontMetrics(font, &target).horizontalAdvance(toQString(text));
}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
    const QString string = toQString(text);
    const QFontMetrics metrics(font, &target);
    const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent());
    if (!cell.isEmpty()) fillDevice(cell);
    QPainter painter(&target);
    painter.setFont(font);
    painter.setPen(textColour);
    const QPoint baseline(x, y + metrics.ascent());
    painter.drawText(baseline, string);
    // Some letters reach out of their cells.
    touch(cell.united(metrics.boundingRect(string).translated(baseline)));
}

QRect QImageCanvas::TakeDirtyRect() {
    return std::exchange(dirty, QRect());
}

const BoardDeviceGrid& QImageCanvas::grid() {
    if (!deviceGrid || deviceGrid->Ratio() != target.devicePixelRatio())
        deviceGrid.emplace(target.devicePixelRatio());
    return *deviceGrid;
}

// At a ratio that is not whole a board pixel's device pixels may reach a
// little into its neighbours' share; the window copies those too.
void QImageCanvas::touch(const QRect& area) {
    const qreal ratio = target.devicePixelRatio();
    const int margin = ratio == static_cast<int>(ratio) ? 0 : 1;
    dirty |= area.adjusted(-margin, -margin, margin, margin).intersected(boardRect());
}

QRect QImageCanvas::boardRect() const {
    return QRect(QPoint(0, 0), target.deviceIndependentSize().toSize());
}
