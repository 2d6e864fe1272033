#include "DicePlaces.h"

#include "BoardColours.h"
#include "Canvas.h"
#include "GameState.h"
#include "Random.h"
#include "TableGeometry.h"

namespace {
Place randomPlace() {
    Place place;
    place.x = NextRandom() % TableXRange + TableLeft;
    place.y = NextRandom() % TableYRange + TableTop;
    return place;
}

bool clashesWithEarlierDice(Place candidate, int die) {
    for (int j = 0; j < die; ++j)
        if (PlacesClash({Game.DieX[j], Game.DieY[j]}, candidate)) return true;
    return false;
}
} // namespace

void SetStartPlaces() {
    for (int i = 0; i < DiceCount; ++i) {
        Game.DieX[i] = StartPlaces[i].x;
        Game.DieY[i] = StartPlaces[i].y;
    }
}

void ScatterDice(Canvas* canvas) {
    if (canvas) {
        canvas->SetFillColour(TableGreen);
        for (int i = 0; i < DiceCount; ++i) {
            const PixelRect square = DieSquare(Game.DieX[i], Game.DieY[i]);
            canvas->FillRect(square.left, square.top, square.right, square.bottom);
        }
    }
    for (int i = 0; i < DiceCount; ++i) {
        Place candidate = randomPlace();
        while (clashesWithEarlierDice(candidate, i))
            candidate = randomPlace();
        Game.DieX[i] = candidate.x;
        Game.DieY[i] = candidate.y;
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
