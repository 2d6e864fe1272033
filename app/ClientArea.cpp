#include "ClientArea.h"

#include "BoardColours.h"
#include "TableGeometry.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <optional>

namespace {
const QColor Background(TableGreen.red, TableGreen.green, TableGreen.blue);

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
    : QWidget(parent), buffer(WholeBoard.right + 1, WholeBoard.bottom + 1, QImage::Format_RGB32),
      canvas(buffer) {
    buffer.fill(Background);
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

void ClientArea::paintEvent(QPaintEvent* event) {
    if (!copyOnly) {
        repaintPending = false;
        emit paintRequested(canvas);
        canvas.TakeDirtyRect();
    }
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), buffer, area);
    for (const QRect& beyond : QRegion(area).subtracted(QRegion(buffer.rect())))
        painter.fillRect(beyond, Background);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    const auto button = boardButton(event->button());
    const QPoint at = event->position().toPoint();
    if (button) emit mouseDown(*button, at.x(), at.y());
}

// Qt sends press, release, double-click, release. The double-click stands for
// the second press: the left button's also runs the double-click handler first.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    mousePressEvent(event);
}
