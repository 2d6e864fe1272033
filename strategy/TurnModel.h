// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One turn as the engine plays it, in units of 50 points (every score the
// game can make is a multiple of 50).

#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"
#include "UnitRules.h"

#include <cstdint>
#include <vector>

constexpr int FacesPerDie = 6;
// The most one throw can add: five 1s.
constexpr int MostUnitsOfAThrow = FiveOnesPoints / PointsUnit;

// Dice put aside from one throw, as face counts.
struct Selection {
    FaceCounts take{};
    int dice = 0;
    int units = 0;        // their points
    bool allCount = true; // every one of them belongs to a scoring combination
};

// Every way to put aside dice of a throw given by its face counts, the empty
// one first, in a fixed order.
std::vector<Selection> SelectionsOf(const FaceCounts& thrown);

// The engine's rules for a selection from a throw of `thrownDice` dice.
// ThrowDice accepts it when something that counts, and only that, lies aside.
constexpr bool MayThrowAfter(const Selection& s) {
    return s.dice > 0 && s.units > 0 && s.allCount;
}
// NextPlayer refuses while all five dice are aside.
constexpr bool MayEndWith(const Selection& s, int thrownDice) {
    return s.dice < thrownDice;
}
// A turn ended with `units` aside after its last throw and `banked` before it scores when
// something counts and the whole turn reaches the `minimum` units it needs.
constexpr bool EndScores(int banked, int units, int minimum) {
    return units > 0 && banked + units >= minimum;
}
// Dice thrown after the selection: the rest, or all five again when none is left.
constexpr int DiceAfter(const Selection& s, int thrownDice) {
    return s.dice == thrownDice ? DiceCount : thrownDice - s.dice;
}

struct ContinueOption {
    int units = 0;
    int diceNext = 0;
    friend auto operator<=>(const ContinueOption&, const ContinueOption&) = default;
};

// The throws of n dice that offer the same choices, with their joint probability.
struct ThrowGroup {
    double probability = 0;
    std::vector<int> endUnits;             // distinct points one may end with; 0 ends in a failure
    std::vector<ContinueOption> continues; // distinct ways to throw again
    int fewestEndUnits = 0;                // the smallest positive end, 0 when there is none
    int mostEndUnits = 0;                  // the largest end
};

// The groups of a throw of 1 to 5 dice.
const std::vector<ThrowGroup>& ThrowGroups(int dice);

// A throw from which nothing can end the turn with points but one way to throw
// again remains: one 1 or 5 alone, or three of a kind with nothing else. Its
// only way on is to put everything aside and throw five dice.
constexpr bool IsForced(const ThrowGroup& g) {
    return g.fewestEndUnits == 0 && !g.continues.empty();
}
