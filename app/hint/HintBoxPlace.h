// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// What lies round the hint box, in screen coordinates.
struct HintBoxSurroundings {
    // The screen's available area.
    QRect screen;
    // The game window with its frame.
    QRect game;
    // The part of the game window the box must not cover: its title, its
    // menu, the dice, the slots, the buttons and the turn points.
    QRect keepClear;
    // The score board's columns of the seats that play.
    std::vector<QRect> seats;
};

// Where the hint box goes, whole on the screen: right of the game window,
// else left of it, below or above it, whichever first fits; else wherever it
// covers nothing of the game. Failing that it covers some of the score board,
// as little of the seats' columns and then of the game as can be; on a screen
// too small even for that, reaching as little into what it should keep clear.
QPoint HintBoxPlace(QSize box, const HintBoxSurroundings& around);

// Whether a box there lies whole on the screen and covers neither what it
// must keep clear nor a seat's column.
bool KeepsClear(const QRect& box, const HintBoxSurroundings& around);

// The frame the hint box takes: its own size where HintBoxPlace puts it, if
// that keeps clear. Else, on a screen the game nearly fills, the largest room
// that keeps clear and is at least as wide as the box and `least` tall: the
// box is laid out to it and scrolls. Only without such a room does it take
// its own size where HintBoxPlace puts it, over some of the game.
QRect HintBoxFrame(QSize box, int least, const HintBoxSurroundings& around);
