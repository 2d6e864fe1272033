#include "ComputerChoice.h"

#include "GameState.h"
#include "Random.h"
#include "Scoring.h"

#include <algorithm>

namespace {
constexpr int FiveOnesDiceTaken = 4; // the fifth 1 is left to the coin

int countDiceIn(DieStatus state) {
    return static_cast<int>(std::ranges::count(Game.DieState, state));
}

FaceCounts countTableFaces() {
    FaceCounts counts{};
    for (int i = 0; i < DiceCount; ++i) {
        const std::int32_t face = Game.DieFace[i];
        if (Game.DieState[i] == OnTable && face >= 1 && face <= 6) ++counts[face];
    }
    return counts;
}

void putAsideTableDiceIf(auto wanted) {
    for (int i = 0; i < DiceCount; ++i)
        if (Game.DieState[i] == OnTable && wanted(Game.DieFace[i])) Game.DieState[i] = PutAside;
}

void putAsideFace(int face) {
    putAsideTableDiceIf([face](int f) { return f == face; });
}

void putAsideSingles() {
    putAsideTableDiceIf([](int f) { return f == 1 || f == 5; });
}

bool isStraight(const FaceCounts& n, int lowest) {
    return std::all_of(n.begin() + lowest, n.begin() + lowest + 5, [](int c) { return c == 1; });
}

// At most one combination applies; they are tried in this order.
void putAsideCombination(const FaceCounts& n) {
    if (isStraight(n, 1) || isStraight(n, 2)) return putAsideTableDiceIf([](int) { return true; });
    if (n[1] == 5) {
        for (int i = 0; i < FiveOnesDiceTaken; ++i)
            Game.DieState[i] = PutAside;
        return;
    }
    if (n[1] == 4 || n[1] == 3) return putAsideFace(1);
    // Five, four or three of a face from 2 to 6.
    for (int size : {5, 4, 3})
        for (int face = 2; face <= 6; ++face)
            if (n[face] == size) return putAsideFace(face);
}
} // namespace

ThrowChoice ChooseDice() {
    putAsideCombination(countTableFaces());
    ThrowChoice choice;
    choice.free = countDiceIn(OnTable);
    if (choice.free == 1) {
        const bool combinationTaken = countDiceIn(PutAside) > 0;
        const std::int32_t coin = NextRandom() % 2;
        if (!combinationTaken || coin == 0) putAsideSingles();
    } else if (choice.free >= 2) {
        putAsideSingles();
        if (choice.free >= 3 && countDiceIn(PutAside) >= 1)
            choice.margin = NextRandom() % MarginRange;
    }
    choice.chosen = countDiceIn(PutAside);
    choice.left = countDiceIn(OnTable);
    return choice;
}
