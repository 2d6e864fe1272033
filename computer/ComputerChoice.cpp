#include "ComputerChoice.h"

#include "GameState.h"
#include "Random.h"
#include "Scoring.h"

#include <algorithm>

namespace {
constexpr int FiveOnesDiceTaken = 4; // the fifth 1 is left to the coin

int countDiceIn(const GameState& game, DieStatus state) {
    return static_cast<int>(std::ranges::count(game.DieState, state));
}

FaceCounts countTableFaces(const GameState& game) {
    FaceCounts counts{};
    for (int i = 0; i < DiceCount; ++i) {
        const std::int32_t face = game.DieFace[i];
        if (game.DieState[i] == OnTable && face >= 1 && face <= 6) ++counts[face];
    }
    return counts;
}

void putAsideTableDiceIf(GameState& game, auto wanted) {
    for (int i = 0; i < DiceCount; ++i)
        if (game.DieState[i] == OnTable && wanted(game.DieFace[i])) game.DieState[i] = PutAside;
}

void putAsideFace(GameState& game, int face) {
    putAsideTableDiceIf(game, [face](int f) { return f == face; });
}

void putAsideSingles(GameState& game) {
    putAsideTableDiceIf(game, [](int f) { return f == 1 || f == 5; });
}

bool isStraight(const FaceCounts& n, int lowest) {
    return std::all_of(n.begin() + lowest, n.begin() + lowest + 5, [](int c) { return c == 1; });
}

// At most one combination applies; they are tried in this order.
void putAsideCombination(GameState& game, const FaceCounts& n) {
    if (isStraight(n, 1) || isStraight(n, 2))
        return putAsideTableDiceIf(game, [](int) { return true; });
    if (n[1] == 5) {
        for (int i = 0; i < FiveOnesDiceTaken; ++i)
            game.DieState[i] = PutAside;
        return;
    }
    if (n[1] == 4 || n[1] == 3) return putAsideFace(game, 1);
    // Five, four or three of a face from 2 to 6.
    for (int size : {5, 4, 3})
        for (int face = 2; face <= 6; ++face)
            if (n[face] == size) return putAsideFace(game, face);
}
} // namespace

ThrowChoice ChooseDice() {
    GameState& game = Game;
    putAsideCombination(game, countTableFaces(game));
    ThrowChoice choice;
    choice.free = countDiceIn(game, OnTable);
    if (choice.free == 1) {
        const bool combinationTaken = countDiceIn(game, PutAside) > 0;
        const std::int32_t coin = NextRandom() % 2;
        if (!combinationTaken || coin == 0) putAsideSingles(game);
    } else if (choice.free >= 2) {
        putAsideSingles(game);
        if (choice.free >= 3 && countDiceIn(game, PutAside) >= 1)
            choice.margin = NextRandom() % MarginRange;
    }
    choice.chosen = countDiceIn(game, PutAside);
    choice.left = countDiceIn(game, OnTable);
    return choice;
}
