#include "GameState.h"

thread_local GameState Game;

bool AllDiceAside() {
    // Without a branch for each die: which dice are aside cannot be foreseen.
    bool allAside = true;
    for (DieStatus s : Game.DieState)
        allAside &= s == PutAside || s == KeptAside;
    return allAside;
}
