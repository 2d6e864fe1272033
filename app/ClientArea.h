// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PointerInput.h"
#include "QImageCanvas.h"
#include "TableGeometry.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

class QPainter;

#include <functional>
#include <optional>

// The main window's client area. The board is drawn into a back buffer of the
// original window's size; the screen shows a copy of it, green beyond. The
// buffer has the window's device pixel ratio, so that a HiDPI screen shows
// it at its own resolution.
//
// Two ways reach the screen. A paint event from the platform (expose, or
// RequestRepaint) asks for the whole board to be drawn afresh (paintRequested),
// then copies; it also comes in a computer seat's pauses. Drawing done while a
// command runs is copied at once by ShowDrawn, whose paint event only copies: a
// computer turn draws and then waits without returning to the event loop.
class ClientArea final : public QWidget {
    Q_OBJECT

  public:
    explicit ClientArea(QWidget* parent);

    Canvas& BoardCanvas() { return canvas; }
    const QImage& BackBuffer() const { return buffer; }

    // Puts what was drawn on the canvas since the last call onto the screen
    // before returning.
    void ShowDrawn();

    // Has the whole board painted afresh once control is back in the event loop.
    void RequestRepaint();

    // The ring of the keyboard focus lies where `where` says, if anywhere. It
    // is drawn over the board on the screen, never into the buffer, and
    // follows every drawing; UpdateFocusMark shows a move made otherwise.
    void SetFocusMark(std::function<std::optional<PixelRect>()> where);
    void UpdateFocusMark();

  signals:
    void paintRequested(Canvas& canvas);
    void mouseMoved(int x, int y);
    void mouseDown(MouseButton button, int x, int y);
    void doubleClicked();
    // Something was drawn on the board and is on the screen.
    void boardDrawn();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Gives the buffer the window's device pixel ratio; true when it had another.
    bool followPixelRatio();
    // Where the ring was and is now, when it has moved.
    QRegion focusMarkMoved();
    void drawFocusMark(QPainter& painter) const;

    QImage buffer;
    QImageCanvas canvas;
    // Set while ShowDrawn repaints: that paint event must not redraw the board.
    bool copyOnly = false;
    // A full repaint was asked for and has not run yet.
    bool repaintPending = false;
    std::function<std::optional<PixelRect>()> focusMark;
    std::optional<PixelRect> shownFocusMark;
};
