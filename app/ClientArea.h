#pragma once

#include "PointerInput.h"
#include "QImageCanvas.h"

#include <QImage>
#include <QWidget>

// The main window's client area. The board is drawn into a back buffer of the
// original window's size; the screen shows a copy of it, green beyond.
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

  signals:
    void paintRequested(Canvas& canvas);
    void mouseMoved(int x, int y);
    void mouseDown(MouseButton button, int x, int y);
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage buffer;
    QImageCanvas canvas;
    // Set while ShowDrawn repaints: that paint event must not redraw the board.
    bool copyOnly = false;
    // A full repaint was asked for and has not run yet.
    bool repaintPending = false;
};
