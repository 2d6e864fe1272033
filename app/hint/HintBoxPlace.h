// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the hint box goes so that it covers none of the dice: right of the
// game window, else left of it, below or above it, whichever first fits on
// the screen; on a screen too small for all four, over the game window just
// below the dice, where only the score board lies. All rectangles are in
// screen coordinates; dice is where the table and the slots are.
QPoint HintBoxPlace(QSize box, QRect screen, QRect game, QRect dice);
