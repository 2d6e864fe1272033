// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardDeviceGrid.h"

#include "GameState.h"

#include <QtMath>

#include <algorithm>

namespace {
// The frame lines of the slots and of the turn points box: where each begins
// across the lines' direction, along columns and along rows.
struct FrameLines {
    std::vector<int> columns;
    std::vector<int> rows;
};

FrameLines frameLines() {
    FrameLines lines;
    auto add = [&](const FrameEdges& edges) {
        lines.columns.insert(lines.columns.end(), {edges.left.left, edges.right.left});
        lines.rows.insert(lines.rows.end(), {edges.top.top, edges.bottom.top});
    };
    for (int slot = 0; slot < SlotCount; ++slot)
        add(SlotFrameEdges(slot));
    add(TurnPointsFrameEdges);
    return lines;
}

// The device edges of board pixels 0 to length along one direction: each
// rounded, but a frame line ends one line width after it begins, and the
// pixels after it take up the difference. No edge lies a whole device pixel
// or more from its exact place, so every device pixel lies on its board pixel.
std::vector<int> deviceEdges(int length, qreal ratio, int lineWidth,
                             const std::vector<int>& lineStarts) {
    std::vector<int> edges(static_cast<std::size_t>(length) + 1, 0);
    const int narrowest = ratio >= 1 ? 1 : 0;
    for (int x = 1; x <= length; ++x) {
        int edge = std::max(edges[x - 1] + narrowest, qRound(x * ratio));
        for (const int start : lineStarts) {
            const int begin = edges[static_cast<std::size_t>(start)];
            if (x == start + FrameLineWidth) edge = begin + lineWidth;
            if (x > start && x < start + FrameLineWidth)
                edge = std::clamp(edge, begin + narrowest, begin + lineWidth - narrowest);
        }
        edges[static_cast<std::size_t>(x)] = edge;
    }
    return edges;
}

// Beyond the board, as if there were no frame lines there.
int at(const std::vector<int>& edges, int x, qreal ratio) {
    const int last = static_cast<int>(edges.size()) - 1;
    if (x < 0) return qRound(x * ratio);
    if (x > last) return edges.back() + qRound((x - last) * ratio);
    return edges[static_cast<std::size_t>(x)];
}
} // namespace

BoardDeviceGrid::BoardDeviceGrid(qreal ratio) : ratio(ratio) {
    const FrameLines lines = frameLines();
    const int lineWidth = LineWidth(FrameLineWidth);
    columns = deviceEdges(WholeBoard.right + 1, ratio, lineWidth, lines.columns);
    rows = deviceEdges(WholeBoard.bottom + 1, ratio, lineWidth, lines.rows);
}

QRect BoardDeviceGrid::DeviceRect(const QRect& board) const {
    if (board.isEmpty()) return {};
    return QRect(QPoint(DeviceX(board.left()), DeviceY(board.top())),
                 QPoint(DeviceX(board.right() + 1) - 1, DeviceY(board.bottom() + 1) - 1));
}

int BoardDeviceGrid::DeviceX(int x) const {
    return at(columns, x, ratio);
}

int BoardDeviceGrid::DeviceY(int y) const {
    return at(rows, y, ratio);
}

// Rounded, a half down: a line end then lies less than a device pixel from
// its exact place wherever the line begins.
int BoardDeviceGrid::LineWidth(int width) const {
    return std::max(1, qCeil(width * ratio - 0.5));
}

QRectF LogicalRect(const QRect& device, qreal ratio) {
    return QRectF(device.left() / ratio, device.top() / ratio, device.width() / ratio,
                  device.height() / ratio);
}
