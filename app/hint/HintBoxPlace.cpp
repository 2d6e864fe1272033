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

bool KeepsClear(const QRect& box, const HintBoxSurroundings& around) {
    return around.screen.contains(box) && !box.intersects(around.keepClear) &&
           std::ranges::none_of(around.seats,
                                [&](const QRect& seat) { return box.intersects(seat); });
}

// Where the game nearly fills the screen (1280x1024 at a scale of 2 leaves a
// few pixels beside it), no place for the whole box keeps clear. Beside the
// window off the screen it could not be seen, and over a seat's column, the
// dice or the turn points it hides what the advice is about. So the box
// shrinks into the largest room that keeps clear, the empty seats' columns or
// the strip above the game, and its text scrolls there. Only where not even a
// line fits does it fall back to covering as little as it can.
QRect HintBoxFrame(QSize box, int least, const HintBoxSurroundings& around) {
    const QRect natural(HintBoxPlace(box, around), box);
    if (KeepsClear(natural, around)) return natural;
    // The largest room has its edges on the edges of the screen, of what
    // must stay clear and of the columns.
    std::vector<int> xs;
    std::vector<int> ys;
    auto addEdges = [&](const QRect& r) {
        xs.insert(xs.end(), {r.left(), r.right() + 1});
        ys.insert(ys.end(), {r.top(), r.bottom() + 1});
    };
    addEdges(around.screen);
    addEdges(around.keepClear);
    for (const QRect& seat : around.seats)
        addEdges(seat);
    std::optional<QRect> best;
    auto area = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
    for (const int left : xs)
        for (const int right : xs)
            for (const int top : ys)
                for (const int bottom : ys) {
                    const QRect room(QPoint(left, top), QPoint(right - 1, bottom - 1));
                    if (room.width() < box.width() || room.height() < least) continue;
                    if (!KeepsClear(room, around)) continue;
                    if (!best || area(room) > area(*best)) best = room;
                }
    if (!best) return natural;
    // No taller than the box needs.
    best->setHeight(std::min(best->height(), box.height()));
    return *best;
}
