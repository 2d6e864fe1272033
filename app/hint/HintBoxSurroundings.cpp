// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBoxSurroundings.h"

#include "GameState.h"
#include "ScreenPlace.h"
#include "TableGeometry.h"

#include <QScreen>
#include <QWidget>

namespace {
// A seat's column on the score board, in the board's pixels: half the pitch
// either side of where its texts are centred, from the frame's top down.
QRect seatColumn(int seat) {
    const int half = ScoreColumnPitch / 2;
    return QRect(QPoint(ScoreColumn(seat) - half, FrameTopPlace.y),
                 QPoint(ScoreColumn(seat) + half - 1, BoardStrip.bottom));
}
} // namespace

HintBoxSurroundings HintBoxSurroundingsOf(const QWidget& game, const QWidget& board) {
    HintBoxSurroundings around;
    around.screen = game.screen()->availableGeometry();
    around.game = FrameGeometry(game);
    // Everything from the title bar down to the slots, the whole width.
    const int slotsBottom = board.mapToGlobal(QPoint(0, SlotFrame(0).bottom)).y();
    around.keepClear = QRect(around.game.topLeft(), QPoint(around.game.right(), slotsBottom));
    for (int seat = 0; seat < SeatCount; ++seat)
        if (Game.PlayerKind[seat] != NoPlayer) {
            const QRect column = seatColumn(seat);
            around.seats.push_back(column.translated(board.mapToGlobal(QPoint(0, 0))));
        }
    return around;
}
