// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QImageCanvas.h"

#include "BoardImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QtMath>

#include <utility>

namespace {
QColor toQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every board pixel becomes a block of scale x scale pixels. At a ratio that
// is not whole, the painter scales the next larger such image down.
QImage toQImage(const BoardImage& board, int scale) {
    QImage image(board.width * scale, board.height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgb pixel = board.At(x / scale, y / scale);
            image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
        }
    return image;
}
} // namespace

QImageCanvas::QImageCanvas(QImage& target) : target(target) {}

void QImageCanvas::SetFillColour(Rgb colour) {
    fillColour = toQColor(colour);
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    if (area.isEmpty()) return;
    QPainter painter(&target);
    painter.fillRect(area, fillColour);
    touch(area);
}

void QImageCanvas::DrawImage(int number, int x, int y) {
    const QImage& picture = image(number);
    if (picture.isNull()) return;
    const QRect area(QPoint(x, y), picture.deviceIndependentSize().toSize());
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area, picture);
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
    QPainter painter(&target);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent());
    painter.fillRect(cell, fillColour);
    painter.setPen(textColour);
    const QPoint baseline(x, y + metrics.ascent());
    painter.drawText(baseline, string);
    // Some letters reach out of their cells.
    touch(cell.united(metrics.boundingRect(string).translated(baseline)));
}

QRect QImageCanvas::TakeDirtyRect() {
    return std::exchange(dirty, QRect());
}

const QImage& QImageCanvas::image(int number) {
    if (target.devicePixelRatio() != imagesRatio) {
        images.clear();
        imagesRatio = target.devicePixelRatio();
    }
    auto found = images.find(number);
    if (found == images.end()) {
        const int scale = qCeil(imagesRatio);
        found = images.emplace(number, toQImage(BoardImageNumber(number), scale)).first;
    }
    return found->second;
}

void QImageCanvas::touch(const QRect& area) {
    dirty |= area.intersected(boardRect());
}

QRect QImageCanvas::boardRect() const {
    return QRect(QPoint(0, 0), target.deviceIndependentSize().toSize());
}
