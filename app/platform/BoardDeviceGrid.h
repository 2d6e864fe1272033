// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TableGeometry.h"

#include <QRect>
#include <QRectF>

#include <vector>

// Where the board's pixels lie on the device at a pixel ratio. Every board
// pixel is a whole block of device pixels, its edges as near to their exact
// places as can be, so that nothing of the board is blurred or left out; and
// the board's frame lines, all of one width, are all of one width on the device
// too, which rounding each edge alone would not give at a ratio such as 1.25.
// At a whole ratio n every board pixel is n x n device pixels.
class BoardDeviceGrid {
  public:
    explicit BoardDeviceGrid(qreal ratio);

    qreal Ratio() const { return ratio; }
    // The device pixels of the board's pixels in the rectangle.
    QRect DeviceRect(const QRect& board) const;
    // The device column and row at which board column x and row y begin.
    int DeviceX(int x) const;
    int DeviceY(int y) const;
    // A line width in board pixels on the device, the same wherever it lies.
    int LineWidth(int width) const;

  private:
    qreal ratio;
    std::vector<int> columns;
    std::vector<int> rows;
};

// The device rectangle in the logical coordinates of a painter at that ratio,
// so that an aliased fill covers exactly its pixels.
QRectF LogicalRect(const QRect& device, qreal ratio);
