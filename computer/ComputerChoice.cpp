// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerChoice.h"

#include "BranchFree.h"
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

// The table dice counted by face, four bits for each face f at bit 4f: the
// patterns of a whole throw are then tested with a comparison or two.
using FaceTally = std::uint32_t;
constexpr int TallyBits = 4;
constexpr FaceTally TallyMask = (1U << TallyBits) - 1;

constexpr FaceTally oneDieShowing(int face) {
    return FaceTally{1} << (TallyBits * face);
}

int countShowing(FaceTally tally, int face) {
    return static_cast<int>((tally >> (TallyBits * face)) & TallyMask);
}

// Five dice make a straight only with one die on each of its faces, and
// then no die is left for another face.
constexpr FaceTally StraightFromOne =
    oneDieShowing(1) | oneDieShowing(2) | oneDieShowing(3) | oneDieShowing(4) | oneDieShowing(5);
constexpr FaceTally StraightFromTwo = StraightFromOne << TallyBits;

// The dice as the throw left them, gathered in one pass.
struct ThrownDice {
    DiceSet table = 0;
    DiceSet putAside = 0;
    std::array<DiceSet, 7> showing{}; // showing[f]: the table dice that show face f
    FaceTally tally = 0;
};

ThrownDice thrownDice(const GameState& game) {
    ThrownDice dice;
    for (int i = 0; i < DiceCount; ++i) {
        const auto onTable = static_cast<DiceSet>(game.DieState[i] == OnTable);
        dice.table |= onTable << i;
        dice.putAside |= static_cast<DiceSet>(game.DieState[i] == PutAside) << i;
        const std::int32_t face = game.DieFace[i];
        if (face >= 1 && face <= 6) {
            dice.showing[face] |= onTable << i;
            dice.tally += onTable << (TallyBits * face);
        }
    }
    return dice;
}

// The dice of the throw's combination, if it makes one. At most one applies;
// they are tried in this order.
DiceSet combination(const ThrownDice& dice) {
    if (dice.tally == StraightFromOne || dice.tally == StraightFromTwo) return dice.table;
    const int ones = countShowing(dice.tally, 1);
    if (ones == 5) return FirstFourDice;
    if (ones == 4 || ones == 3) return dice.showing[1];
    // Five, four or three of a face from 2 to 6. Five dice make at most one
    // such set, so it can be looked for in any order, and without a branch.
    DiceSet set = 0;
    for (int face = 2; face <= 6; ++face)
        set |= onlyIf(countShowing(dice.tally, face) >= 3, dice.showing[face]);
    return set;
}
} // namespace

ThrowChoice ChooseDice() {
    GameState& game = Game;
    const ThrownDice dice = thrownDice(game);
    DiceSet table = dice.table;
    DiceSet aside = dice.putAside | combination(dice);
    table &= ~aside;
    const DiceSet singles = (dice.showing[1] | dice.showing[5]) & table;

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
        game.DieState[i] = static_cast<DieStatus>(
            PickWithoutBranch(((aside >> i) & 1U) != 0, PutAside, game.DieState[i]));
    choice.chosen = countOf(aside);
    choice.left = countOf(table);
    return choice;
}
