#include "ClientArea.h"

#include "BoardColours.h"
#include "TableGeometry.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <optional>

namespace {
const QColor Background(TableGreen.red, TableGreen.green, TableGreen.blue);

QImage boardBuffer(qreal pixelRatio) {
    const QSize size(WholeBoard.right + 1, WholeBoard.bottom + 1);
    QImage buffer(size * pixelRatio, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(pixelRatio);
    buffer.fill(Background);
    return buffer;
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
    const QRect drawn = canvas.TakeDirtyRect();
    if (drawn.isEmpty() || !isVisible()) return;
    copyOnly = true;
    // Synchronous; Qt's X11 backing store also flushes its connection, so
    // the server has the pixels before this returns.
    repaint(drawn);
    copyOnly = false;
    // The synchronous repaint also takes any update still pending; ask again.
    if (repaintPending) update();
}

void ClientArea::RequestRepaint() {
    repaintPending = true;
    update();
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
    }
    QPainter painter(this);
    const QRect area = event->rect();
    // Drawn whole; the painter clips it to the area.
    painter.drawImage(QPoint(0, 0), buffer);
    const QRect board(QPoint(0, 0), buffer.deviceIndependentSize().toSize());
    for (const QRect& beyond : QRegion(area).subtracted(QRegion(board)))
        painter.fillRect(beyond, Background);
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
