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
    place.x = NextRandom() % TableXRange + TableLeft;
    place.y = NextRandom() % TableYRange + TableTop;
    return place;
}

using DicePlaces = std::array<Place, DiceCount>;

// Tests all earlier dice without stopping at the first clash: whether a random
// candidate clashes cannot be foreseen, so one branch on the whole answer is
// cheaper than one for each die.
bool clashesWithEarlierDice(const DicePlaces& places, Place candidate, int die) {
    bool clash = false;
    for (int j = 0; j < die; ++j)
        clash |= PlacesClash(places[j], candidate);
    return clash;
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
    DicePlaces places;
    for (int i = 0; i < DiceCount; ++i) {
        Place candidate = randomPlace();
        while (clashesWithEarlierDice(places, candidate, i))
            candidate = randomPlace();
        places[i] = candidate;
    }
    for (int i = 0; i < DiceCount; ++i) {
        game.DieX[i] = places[i].x;
        game.DieY[i] = places[i].y;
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
