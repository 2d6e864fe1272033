#include "GameState.h"

#include <algorithm>

thread_local GameState Game;

bool AllDiceAside() {
    return std::ranges::all_of(Game.DieState,
                               [](DieStatus s) { return s == PutAside || s == KeptAside; });
}
