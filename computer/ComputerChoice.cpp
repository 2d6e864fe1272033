#include "ComputerChoice.h"

#include "GameState.h"
#include "Random.h"

#include <array>
#include <bit>

namespace {
// A set of dice as bits: bit i stands for die i. Counting and picking dice
// this way takes no branch on the random faces.
using DiceSet = unsigned;

constexpr int FiveOnesDiceTaken = 4; // the fifth 1 is left to the coin
constexpr DiceSet FirstFourDice = (1U << FiveOnesDiceTaken) - 1;

// Counted by table: std::popcount is a library call on the x86-64 baseline.
constexpr auto DiceCounts = [] {
    std::array<int, 1U << DiceCount> counts{};
    for (DiceSet dice = 0; dice < counts.size(); ++dice)
        counts[dice] = std::popcount(dice);
    return counts;
}();

int countOf(DiceSet dice) {
    return DiceCounts[dice];
}

// The dice when `keep` holds, else none, computed rather than branched on.
DiceSet onlyIf(bool keep, DiceSet dice) {
    return dice & (0U - static_cast<DiceSet>(keep));
}

DiceSet diceIn(const GameState& game, DieStatus state) {
    DiceSet dice = 0;
    for (int i = 0; i < DiceCount; ++i)
        dice |= static_cast<DiceSet>(game.DieState[i] == state) << i;
    return dice;
}

// showing[f]: the table dice that show face f, for f = 1..6.
using TableFaces = std::array<DiceSet, 7>;

TableFaces tableFaces(const GameState& game) {
    TableFaces showing{};
    for (int i = 0; i < DiceCount; ++i) {
        const std::int32_t face = game.DieFace[i];
        if (face >= 1 && face <= 6)
            showing[face] |= static_cast<DiceSet>(game.DieState[i] == OnTable) << i;
    }
    return showing;
}

bool isStraight(const TableFaces& showing, int lowest) {
    bool straight = true;
    for (int f = lowest; f < lowest + 5; ++f)
        straight &= countOf(showing[f]) == 1;
    return straight;
}

// The dice of the throw's combination, if it makes one. At most one applies;
// they are tried in this order.
DiceSet combination(const TableFaces& showing, DiceSet table) {
    if (isStraight(showing, 1) || isStraight(showing, 2)) return table;
    const int ones = countOf(showing[1]);
    if (ones == 5) return FirstFourDice;
    if (ones == 4 || ones == 3) return showing[1];
    // Five, four or three of a face from 2 to 6. Five dice make at most one
    // such set, so it can be looked for in any order, and without a branch.
    DiceSet set = 0;
    for (int face = 2; face <= 6; ++face)
        set |= onlyIf(countOf(showing[face]) >= 3, showing[face]);
    return set;
}
} // namespace

ThrowChoice ChooseDice() {
    GameState& game = Game;
    const TableFaces showing = tableFaces(game);
    DiceSet table = diceIn(game, OnTable);
    DiceSet aside = diceIn(game, PutAside) | combination(showing, table);
    table &= ~aside;
    const DiceSet singles = (showing[1] | showing[5]) & table;

    ThrowChoice choice;
    choice.free = countOf(table);
    bool takeSingles = choice.free >= 2;
    if (choice.free == 1) {
        const bool combinationTaken = aside != 0;
        const std::int32_t coin = NextRandomBelow(2);
        takeSingles = !combinationTaken || coin == 0;
    }
    if (takeSingles) {
        aside |= singles;
        table &= ~singles;
    }
    if (choice.free >= 3 && aside != 0) choice.margin = NextRandomBelow(MarginRange);
    for (int i = 0; i < DiceCount; ++i)
        game.DieState[i] = (aside >> i) & 1U ? PutAside : game.DieState[i];
    choice.chosen = countOf(aside);
    choice.left = countOf(table);
    return choice;
}
