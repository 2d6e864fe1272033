// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"
#include "Scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// One selection and its expected result: points is compared with SelectionPoints and allCount with
// AllAsideCount. The latter is 1 when no die in the selection is dead, which includes the empty
// selection, and 0 as soon as one die adds nothing.
struct ScoringCase {
    std::vector<int> faces;
    std::int32_t points;
    std::int32_t allCount;
};

// Builds a fresh state in which die i shows faces[i] and lies in slot slots[i]. The slot stores
// the index of the die, not its face. slots needs at least as many entries as faces, and different
// ones, or a later die would replace an earlier one.
void putInSlots(const std::vector<int>& faces, const std::vector<int>& slots) {
    Game = GameState{};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        Game.DieFace[i] = faces[i];
        Game.AsideSlots[slots[i]] = static_cast<std::int32_t>(i);
    }
}

// Three of a kind give the face times 100, but 1000 for 1s; a fourth die multiplies that by 10 and
// a fifth by 100, so 3s run 300, 3000, 30000. Single 1s and 5s add 100 and 50, also beside a
// combination: three 4s and two 1s make 400 + 200 = 600. Either straight gives 2000, while 1, 3,
// 4, 5, 6 is none and leaves 150 for the 1 and the 5.
const ScoringCase scoringTable[] = {
    {{}, 0, 1},
    {{1}, 100, 1},
    {{5}, 50, 1},
    {{1, 1}, 200, 1},
    {{1, 5}, 150, 1},
    {{5, 5}, 100, 1},
    {{2}, 0, 0},
    {{1, 2}, 100, 0},
    {{5, 5, 5}, 500, 1},
    {{2, 2, 2, 5}, 250, 1},
    {{4, 4, 4, 1, 1}, 600, 1},
    {{6, 6, 6, 2, 2}, 600, 0},
    {{1, 1, 1, 5, 5}, 1100, 1},
    {{6, 6, 6, 6}, 6000, 1},
    {{5, 5, 5, 5}, 5000, 1},
    {{2, 2, 2, 2, 3}, 2000, 0},
    {{1, 1, 1, 1}, 10000, 1},
    {{1, 1, 1, 1, 5}, 10050, 1},
    {{3, 3, 3, 3, 3}, 30000, 1},
    {{1, 1, 1, 1, 1}, 100000, 1},
    {{1, 2, 3, 4, 5}, 2000, 1},
    {{2, 3, 4, 5, 6}, 2000, 1},
    {{1, 3, 4, 5, 6}, 150, 0},
    {{1, 1, 1}, 1000, 1},
    {{2, 2, 2, 2, 2}, 20000, 1},
    {{6, 6, 6, 6, 6}, 60000, 1},
    {{3, 3, 3}, 300, 1},
    {{6}, 0, 0},
    {{4, 1, 5}, 150, 0},
};
} // namespace

TEST(ScoreAsideDice, ScoringTable) {
    for (const ScoringCase& c : scoringTable) {
        std::vector<int> slots(c.faces.size());
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
        putInSlots(c.faces, slots);
        ScoreAsideDice();
        EXPECT_EQ(Game.SelectionPoints, c.points) << testing::PrintToString(c.faces);
        EXPECT_EQ(Game.AllAsideCount, c.allCount) << testing::PrintToString(c.faces);
    }
}

TEST(ScoreAsideDice, OrderOfDiceAndChoiceOfSlotsDoNotMatter) {
    for (const ScoringCase& c : scoringTable) {
        std::vector<int> faces = c.faces;
        // A fixed shuffle of the slots. Cut to the number of dice it also leaves gaps: two dice
        // lie in slots 4 and 2 with the others empty.
        std::vector<int> slots = {4, 2, 0, 3, 1};
        slots.resize(faces.size());
        std::reverse(faces.begin(), faces.end());
        putInSlots(faces, slots);
        ScoreAsideDice();
        EXPECT_EQ(Game.SelectionPoints, c.points) << testing::PrintToString(c.faces);
        EXPECT_EQ(Game.AllAsideCount, c.allCount) << testing::PrintToString(c.faces);
    }
}

TEST(ScoreAsideDice, CountsSlotsNotDieStates) {
    Game = GameState{};
    Game.DieFace = {1, 5, 1, 1, 1};
    // Die 0 stands in a slot although its state says KeptAside; die 1 is PutAside but in no slot.
    Game.DieState = {KeptAside, PutAside, OnTable, OnTable, OnTable};
    // Only die 0 counts, a 1 worth 100. Scoring by DieState would take die 1 instead, a 5 worth
    // 50.
    Game.AsideSlots = {EmptySlot, EmptySlot, 0, EmptySlot, EmptySlot};
    ScoreAsideDice();
    EXPECT_EQ(Game.SelectionPoints, 100);
    EXPECT_EQ(Game.AllAsideCount, 1);
}

TEST(ScoreAsideDice, ChangesOnlyItsTwoFields) {
    Game = GameState{};
    Game.DieFace = {1, 1, 1, 2, 2};
    Game.AsideSlots = {0, 1, 2, 3, EmptySlot};
    Game.TurnTotal = 700;
    // Comparing whole states catches a write to any other field. Three 1s give 1000, and the 2
    // beside them brings AllAsideCount to 0.
    GameState expected = Game;
    expected.SelectionPoints = 1000;
    expected.AllAsideCount = 0;
    ScoreAsideDice();
    EXPECT_EQ(Game, expected);
}

TEST(ScoreAsideDice, IgnoresOutOfRangeSlotsAndFaces) {
    Game = GameState{};
    // Slots 0 to 2 point at real dice with impossible faces, while slots 3 and 4 hold 9 and -7,
    // which are no dice. The good 1 and 5 are in no slot and must not count.
    Game.DieFace = {0, 7, -3, 1, 5};
    Game.AsideSlots = {0, 1, 2, 9, -7};
    ScoreAsideDice();
    EXPECT_EQ(Game.SelectionPoints, 0);
    // Ignored entries are not dead dice, so the result is that of an empty selection.
    EXPECT_EQ(Game.AllAsideCount, 1);
}
