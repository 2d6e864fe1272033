// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardDeviceGrid.h"
#include "Canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <optional>

// Draws the board into an image, the main window's back buffer, and keeps
// track of what it has changed so that the window can show exactly that.
// Coordinates are the board's pixels whatever the image's device pixel
// ratio: each board pixel is the block of image pixels BoardDeviceGrid gives
// it, n x n at a whole ratio n, and texts are drawn at the image's own
// resolution.
class QImageCanvas final : public Canvas {
  public:
    explicit QImageCanvas(QImage& target);

    void SetFillColour(Rgb colour) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void DrawImage(int number, int x, int y) override;
    void SetFont(std::string_view face, int pixelHeight, Rgb colour) override;
    int TextWidth(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;

    // The part of the image drawn since the last call, then forgets it.
    QRect TakeDirtyRect();

  private:
    void fillDevice(const QRect& area);
    const BoardDeviceGrid& grid();
    void touch(const QRect& area);
    QRect boardRect() const;

    QImage& target;
    QColor fillColour;
    QFont font;
    QColor textColour;
    QRect dirty;
    // For the target's pixel ratio, built on first use.
    std::optional<BoardDeviceGrid> deviceGrid;
};
