// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBoxPlace.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {
long long covered(const QRect& box, const QRect& area) {
    const QRect both = box.intersected(area);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// Every place where the box lines up with an edge of the screen, of the game
// or of a column, in both directions: the least covering place is among them.
std::vector<QPoint> edgePlaces(QSize box, const HintBoxSurroundings& around) {
    std::vector<int> xs;
    std::vector<int> ys;
    auto addEdges = [&](const QRect& r) {
        xs.insert(xs.end(),
                  {r.left(), r.right() + 1, r.left() - box.width(), r.right() + 1 - box.width()});
        ys.insert(ys.end(),
                  {r.top(), r.bottom() + 1, r.top() - box.height(), r.bottom() + 1 - box.height()});
    };
    addEdges(around.screen);
    addEdges(around.game);
    addEdges(around.keepClear);
    for (const QRect& seat : around.seats)
        addEdges(seat);
    std::vector<QPoint> places;
    for (const int x : xs)
        for (const int y : ys)
            places.emplace_back(x, y);
    // Of two places that cover as much, the one nearer the game.
    const QPoint centre = around.game.center();
    std::ranges::stable_sort(places, {}, [&](QPoint place) {
        return (QRect(place, box).center() - centre).manhattanLength();
    });
    return places;
}
} // namespace

QPoint HintBoxPlace(QSize box, const HintBoxSurroundings& around) {
    const QRect& game = around.game;
    std::vector<QPoint> places{{
        {game.right() + 1, game.top()},
        {game.left() - box.width(), game.top()},
        {game.left(), game.bottom() + 1},
        {game.left(), game.top() - box.height()},
    }};
    for (const QPoint place : edgePlaces(box, around))
        places.push_back(place);

    auto cost = [&](QPoint place) {
        const QRect at(place, box);
        long long seats = 0;
        for (const QRect& seat : around.seats)
            seats += covered(at, seat);
        // Reaching less far into the dice first, then covering less.
        const QRect intrusion = at.intersected(around.keepClear);
        return std::tuple(intrusion.isEmpty() ? 0 : intrusion.height(), seats,
                          covered(at, around.keepClear), covered(at, game));
    };
    std::optional<QPoint> best;
    for (const QPoint place : places) {
        if (!around.screen.contains(QRect(place, box))) continue;
        if (!best || cost(place) < cost(*best)) best = place;
    }
    if (best) return *best;
    // Larger than the screen: its top-left part on it.
    return around.screen.topLeft();
}
