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

// Four coordinates in one register, a vector type of GCC and clang: the
// scatter tests a candidate against the four earlier places at once.
using FourCoordinates = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
constexpr FourCoordinates fourTimes(std::int32_t coordinate) {
    return FourCoordinates{} + coordinate;
}

// The places of the dice scattered so far, die i's in lane i. Four are
// enough: nothing is tested against the fifth die. Places not yet taken lie
// where no table place clashes with them.
struct EarlierPlaces {
    FourCoordinates x;
    FourCoordinates y;
};
constexpr Place OffTable{-TableXRange - ApartDistance, -TableYRange - ApartDistance};
static_assert(!PlacesClash(OffTable, {TableLeft, TableTop}));
constexpr FourCoordinates LaneNumbers{0, 1, 2, 3};

// -1 in every lane when any lane is non-zero, else 0.
FourCoordinates anyLane(FourCoordinates lanes) {
    lanes |= __builtin_shufflevector(lanes, lanes, 2, 3, 0, 1);
    return lanes | __builtin_shufflevector(lanes, lanes, 1, 0, 3, 2);
}

// The lanes of `fresh` where `mask` is -1, the others of `kept`.
FourCoordinates blend(FourCoordinates mask, FourCoordinates fresh, FourCoordinates kept) {
    return (fresh & mask) | (kept & ~mask);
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
    // One pass for each candidate rather than a loop for each die: whether a
    // random candidate clashes cannot be foreseen, so the only branch on it is
    // the loop's end, once a throw. A clashing candidate is written where the
    // next one for the same die overwrites it, and a placed one goes into its
    // die's lane through a mask rather than a branch.
    EarlierPlaces earlier{fourTimes(OffTable.x), fourTimes(OffTable.y)};
    int die = 0;
    while (die < DiceCount) {
        const Place candidate = randomPlace();
        const FourCoordinates x = fourTimes(candidate.x);
        const FourCoordinates y = fourTimes(candidate.y);
        const FourCoordinates placed = ~anyLane(CoordinatesClash(x, y, earlier.x, earlier.y));
        game.DieX[die] = candidate.x;
        game.DieY[die] = candidate.y;
        const FourCoordinates dieLane = placed & (LaneNumbers == die);
        earlier.x = blend(dieLane, x, earlier.x);
        earlier.y = blend(dieLane, y, earlier.y);
        die -= placed[0]; // -1 when placed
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
