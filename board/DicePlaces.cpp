// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DicePlaces.h"

#include "BoardColours.h"
#include "Canvas.h"
#include "GameState.h"
#include "Random.h"
#include "TableGeometry.h"

#include <array>

namespace {
Place randomPlace() {
    Place place;
    place.x = NextRandomBelow(TableXRange) + TableLeft;
    place.y = NextRandomBelow(TableYRange) + TableTop;
    return place;
}

// The places of the dice scattered before the one being placed, x and y
// apart so that all of them are tested at once. Those not yet scattered lie
// where no table place clashes with them: every candidate is tested against
// all of them, in a loop of fixed length.
struct EarlierPlaces {
    std::array<int, DiceCount - 1> x;
    std::array<int, DiceCount - 1> y;
};
constexpr Place OffTable{-TableXRange - ApartDistance, -TableYRange - ApartDistance};
static_assert(!PlacesClash(OffTable, {TableLeft, TableTop}));

// Tests all earlier dice without stopping at the first clash: whether a random
// candidate clashes cannot be foreseen, so one branch on the whole answer is
// cheaper than one for each die.
bool clashesWithEarlierDice(const EarlierPlaces& places, Place candidate) {
    int clash = 0;
    for (std::size_t j = 0; j < places.x.size(); ++j)
        clash |= PlacesClash({places.x[j], places.y[j]}, candidate);
    return clash != 0;
}
} // namespace

void SetStartPlaces() {
    for (int i = 0; i < DiceCount; ++i) {
        Game.DieX[i] = StartPlaces[i].x;
        Game.DieY[i] = StartPlaces[i].y;
    }
}

void ScatterDice(Canvas* canvas) {
    GameState& game = Game;
    if (canvas) {
        canvas->SetFillColour(TableGreen);
        for (int i = 0; i < DiceCount; ++i) {
            const PixelRect square = DieSquare(game.DieX[i], game.DieY[i]);
            canvas->FillRect(square.left, square.top, square.right, square.bottom);
        }
    }
    // The clash tests read the places drawn so far many times: a local array
    // is cheaper to reach than the thread's Game.
    EarlierPlaces places;
    places.x.fill(OffTable.x);
    places.y.fill(OffTable.y);
    for (int i = 0; i < DiceCount; ++i) {
        Place candidate = randomPlace();
        while (clashesWithEarlierDice(places, candidate))
            candidate = randomPlace();
        game.DieX[i] = candidate.x;
        game.DieY[i] = candidate.y;
        if (i < DiceCount - 1) {
            places.x[i] = candidate.x;
            places.y[i] = candidate.y;
        }
    }
}

int TableDieAt(int x, int y) {
    int result = -1;
    for (int i = 0; i < DiceCount; ++i)
        if (Game.DieState[i] == OnTable && DieHitArea(Game.DieX[i], Game.DieY[i]).Contains(x, y))
            result = i;
    return result;
}

int SlotAt(int x, int y) {
    int result = -1;
    for (int j = 0; j < SlotCount; ++j)
        if (SlotHitArea(j).Contains(x, y)) result = j;
    return result;
}
