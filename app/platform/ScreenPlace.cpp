// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenPlace.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
const char* const PlacerName = "FramePlacer";

bool framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

// Waits for the window manager's frame round the window, places the window
// once more with it, and goes.
class FramePlacer final : public QObject {
  public:
    FramePlacer(QWidget& window, std::function<QPoint(QSize)> place)
        : QObject(&window), window(window), place(std::move(place)) {
        setObjectName(PlacerName);
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window) return false;
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   framed(window)) {
            window.removeEventFilter(this);
            deleteLater();
            const QPoint at = place(FrameSize(window));
            if (at != window.pos()) window.move(at);
        }
        return false;
    }

  private:
    QWidget& window;
    std::function<QPoint(QSize)> place;
};
} // namespace

QPoint PlaceWithin(QSize frame, QPoint wanted, QRect area) {
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

// Above a pixel ratio of 1, Qt rounds each side of the window manager's frame
// to whole pixels of its own, down as often as up: at 3 a border of one
// screen pixel counts as none. Counted one pixel wider each side, a frame
// never reaches past the edge of the screen or into another window.
constexpr int RoundingSlack = 1;

bool rounds(const QWidget& window) {
    return window.devicePixelRatioF() != 1.0;
}

QRect FrameGeometry(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    if (!framed(window) || !rounds(window)) return frame;
    return frame.adjusted(-RoundingSlack, -RoundingSlack, RoundingSlack, RoundingSlack);
}

QSize FrameSize(const QWidget& window, const QWidget* framedLike) {
    if (framed(window) || !framedLike) return FrameGeometry(window).size();
    return window.size() + FrameGeometry(*framedLike).size() - framedLike->size();
}

void PlaceWindow(QWidget& window, std::function<QPoint(QSize frame)> place,
                 const QWidget* framedLike) {
    delete window.findChild<QObject*>(PlacerName, Qt::FindDirectChildrenOnly);
    // Only where it must: a window not yet framed keeps a place given to its
    // client area, which moving it would give to its frame.
    const QPoint at = place(FrameSize(window, framedLike));
    if (at != window.pos()) window.move(at);
    if (!framed(window)) new FramePlacer(window, std::move(place));
}

void MoveOnScreen(QWidget& window, QPoint wanted, const QWidget* framedLike) {
    const QRect area = window.screen()->availableGeometry();
    // Framed, the window keeps the place it has where it fits: that may be
    // its client area's, given before the frame was known.
    PlaceWindow(
        window,
        [&window, wanted, area, framedYet = false](QSize frame) mutable {
            const QPoint from = framedYet ? window.pos() : wanted;
            framedYet = true;
            return PlaceWithin(frame, from, area);
        },
        framedLike);
}
