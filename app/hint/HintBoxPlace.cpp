// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBoxPlace.h"

#include <algorithm>
#include <array>

QPoint HintBoxPlace(QSize box, QRect screen, QRect game, QRect dice) {
    const std::array<QPoint, 4> beside{{
        {game.right() + 1, game.top()},
        {game.left() - box.width(), game.top()},
        {game.left(), game.bottom() + 1},
        {game.left(), game.top() - box.height()},
    }};
    for (const QPoint place : beside)
        if (screen.contains(QRect(place, box))) return place;
    const int x = std::max(screen.left(), std::min(dice.left(), screen.right() + 1 - box.width()));
    const int y =
        std::max(screen.top(), std::min(dice.bottom() + 1, screen.bottom() + 1 - box.height()));
    return {x, y};
}
