// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClientArea.h"

#include "BoardColours.h"
#include "BoardDeviceGrid.h"
#include "KeyFocus.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <optional>
#include <utility>

namespace {
const QColor Background(TableGreen.red, TableGreen.green, TableGreen.blue);

QImage boardBuffer(qreal pixelRatio) {
    const QSize size(WholeBoard.right + 1, WholeBoard.bottom + 1);
    QImage buffer(size * pixelRatio, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(pixelRatio);
    buffer.fill(Background);
    return buffer;
}

QRect toQRect(const PixelRect& area) {
    return QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom));
}

// With a board pixel round it: its device pixels may reach that far.
QRegion regionOf(const std::optional<PixelRect>& area) {
    return area ? QRegion(toQRect(*area).adjusted(-1, -1, 1, 1)) : QRegion();
}

// The board pixel under a pointer position. At a pixel ratio above 1 the
// position has fractions; a board pixel covers all of them, as at ratio 1.
QPoint boardPixel(const QPointF& position) {
    return {qFloor(position.x()), qFloor(position.y())};
}

std::optional<MouseButton> boardButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}
} // namespace

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent), buffer(boardBuffer(devicePixelRatioF())), canvas(buffer) {
    setMouseTracking(true);
    // Right presses are game moves, never a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Every pixel is painted by paintEvent: no erase to flicker with.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::ShowDrawn() {
    const QRegion drawn = QRegion(canvas.TakeDirtyRect()) + focusMarkMoved();
    if (drawn.isEmpty() || !isVisible()) return;
    copyOnly = true;
    // Synchronous; Qt's X11 backing store also flushes its connection, so
    // the server has the pixels before this returns.
    repaint(drawn);
    copyOnly = false;
    // The synchronous repaint also takes any update still pending; ask again.
    if (repaintPending) update();
    emit boardDrawn();
}

void ClientArea::RequestRepaint() {
    repaintPending = true;
    update();
}

void ClientArea::SetFocusMark(std::function<std::optional<PixelRect>()> where) {
    focusMark = std::move(where);
    UpdateFocusMark();
}

void ClientArea::UpdateFocusMark() {
    update(focusMarkMoved());
}

QRegion ClientArea::focusMarkMoved() {
    const std::optional<PixelRect> now = focusMark ? focusMark() : std::nullopt;
    if (now == shownFocusMark) return {};
    QRegion moved = regionOf(shownFocusMark) + regionOf(now);
    shownFocusMark = now;
    return moved;
}

// Dashes round the edge of the ring's area, on whole device pixels: as wide
// as each other on every side at any pixel ratio.
void ClientArea::drawFocusMark(QPainter& painter) const {
    if (!shownFocusMark) return;
    const qreal ratio = buffer.devicePixelRatio();
    const BoardDeviceGrid grid(ratio);
    const QRect ring = grid.DeviceRect(toQRect(*shownFocusMark));
    const int width = grid.LineWidth(FocusMarkWidth);
    const int dash = grid.LineWidth(FocusMarkDash);
    const QColor colour(FocusMarkColour.red, FocusMarkColour.green, FocusMarkColour.blue);
    const QRegion band =
        QRegion(ring).subtracted(QRegion(ring.adjusted(width, width, -width, -width)));
    // Every other square of dash x dash device pixels from the ring's corner.
    for (int y = ring.top(); y <= ring.bottom(); y += dash)
        for (int x = ring.left(); x <= ring.right(); x += dash) {
            if (((x - ring.left()) / dash + (y - ring.top()) / dash) % 2 != 0) continue;
            for (const QRect& piece : band.intersected(QRect(x, y, dash, dash)))
                painter.fillRect(LogicalRect(piece, ratio), colour);
        }
}

bool ClientArea::followPixelRatio() {
    if (buffer.devicePixelRatio() == devicePixelRatioF()) return false;
    buffer = boardBuffer(devicePixelRatioF());
    canvas.TakeDirtyRect();
    return true;
}

void ClientArea::paintEvent(QPaintEvent* event) {
    // On another screen the whole board is drawn afresh at its resolution.
    if (followPixelRatio()) {
        update();
        copyOnly = false;
    }
    if (!copyOnly) {
        repaintPending = false;
        emit paintRequested(canvas);
        canvas.TakeDirtyRect();
        // A state drawn afresh may have moved the ring; the next paint shows it.
        update(focusMarkMoved());
        emit boardDrawn();
    }
    QPainter painter(this);
    const QRect area = event->rect();
    // Drawn whole; the painter clips it to the area.
    painter.drawImage(QPoint(0, 0), buffer);
    const QRect board(QPoint(0, 0), buffer.deviceIndependentSize().toSize());
    for (const QRect& beyond : QRegion(area).subtracted(QRegion(board)))
        painter.fillRect(beyond, Background);
    drawFocusMark(painter);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = boardPixel(event->position());
    emit mouseMoved(at.x(), at.y());
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    const auto button = boardButton(event->button());
    const QPoint at = boardPixel(event->position());
    if (button) emit mouseDown(*button, at.x(), at.y());
}

// Qt sends press, release, double-click, release. The double-click stands for
// the second press: the left button's also runs the double-click handler first.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    mousePressEvent(event);
}
