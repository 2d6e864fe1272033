// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineFixture.h"
#include "Random.h"

namespace {
using ThrowDice_ = EngineTest;

// One throw that must be refused, with the warning it must give. warning is held by reference, so
// it has to refer to a string that lives as long as the row.
struct RefusedThrow {
    const char* what;
    std::array<std::int32_t, DiceCount> faces;
    std::array<DieStatus, DiceCount> states;
    std::vector<int> asideDice; // put into slots 0, 1, ...
    const std::string& warning;
};
} // namespace

TEST_F(ThrowDice_, DoesNothingWithoutAGame) {
    Game.DieState.fill(OnTable);
    const GameState before = Game;
    ThrowDice();
    EXPECT_EQ(Game, before);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ThrowDice_, FirstThrowRollsAllFiveFacesBeforeThePlaces) {
    StartWith({Human, NoPlayer, NoPlayer, NoPlayer});
    std::vector<std::string> order;
    // The number of draws at this moment tells the order: 5 means that the five faces were rolled
    // before the dice are given their places.
    Hooks.ScatterDice = [&] { order.push_back("scatter after " + std::to_string(RandomDrawCount())); };
    Hooks.DrawDiceTable = [&] {
        order.push_back("draw");
        ScoreAsideDice();
    };
    // Seeding after StartWith puts the draw count at zero, so the 5 expected below belongs to this
    // throw alone.
    SeedRandom(1);
    ThrowDice();
    // Four faces are compared because the known sequence for seed 1 has four values.
    EXPECT_EQ(std::vector<std::int32_t>(Game.DieFace.begin(), Game.DieFace.begin() + 4),
              (std::vector<std::int32_t>{5, 3, 3, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"scatter after 5", "draw"}));
    EXPECT_EQ(Game.MustThrow, 0);
    EXPECT_EQ(Game.TurnTotal, 0);
    EXPECT_EQ(Game.SelectionPoints, 0);
    // Nothing is aside yet, and an empty selection counts as one without dead dice.
    EXPECT_EQ(Game.AllAsideCount, 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ThrowDice_, RefusesWithTheFirstWarningThatHoldsAndChangesNothing) {
    // The order of the checks matters because one selection can fail several. A lone 2 scores 0
    // and is dead as well, yet only the warning about counting dice may appear. A 1 beside the 2
    // brings 100 points, so that check passes and the dead 2 is reported.
    const RefusedThrow cases[] = {
        {"nothing aside", {1, 2, 3, 4, 6}, {OnTable, OnTable, OnTable, OnTable, OnTable}, {},
         NoDiceAsideWarning},
        {"only a 2", {2, 3, 3, 4, 6}, {OnTable, OnTable, OnTable, OnTable, OnTable}, {0},
         NoCountingDiceWarning},
        {"a 1 and a 2", {1, 2, 3, 4, 6}, {OnTable, OnTable, OnTable, OnTable, OnTable}, {0, 1},
         DeadDiceWarning},
        // The checks come before the hot-dice reset.
        {"four kept and a 2", {1, 1, 1, 5, 2}, {KeptAside, KeptAside, KeptAside, KeptAside, OnTable},
         {4}, NoCountingDiceWarning},
        {"three kept, a 1 and a 2", {1, 1, 1, 1, 2},
         {KeptAside, KeptAside, KeptAside, OnTable, OnTable}, {3, 4}, DeadDiceWarning},
    };
    for (const RefusedThrow& c : cases) {
        SetUp();
        StartWith({Human, Computer, NoPlayer, NoPlayer});
        Hooks.ComputerTurn = nullptr;
        LayDice(c.faces, c.states);
        // Banked points are present so that a refused throw which banked or lost something would
        // show in the comparison.
        Game.TurnTotal = 300;
        for (std::size_t slot = 0; slot < c.asideDice.size(); ++slot)
            PutDieAside(c.asideDice[slot], static_cast<int>(slot));
        // Seeding sets the draw count to zero, so a refused throw that still rolled dice would be
        // noticed even if the faces came out the same.
        SeedRandom(3);
        const GameState before = Game;
        ThrowDice();
        EXPECT_EQ(Game, before) << c.what;
        EXPECT_EQ(RandomDrawCount(), 0U) << c.what;
        EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.what;
    }
}

TEST_F(ThrowDice_, BanksTheAsideDiceKeepsThemAndRollsTheRest) {
    StartWith({Human, NoPlayer, NoPlayer, NoPlayer});
    LayDice({1, 5, 3, 4, 6});
    Game.TurnTotal = 200;
    // Slots 2 and 4 are used, with gaps, because the place of a die in the slots must not affect
    // the banking.
    PutDieAside(0, 2);
    PutDieAside(1, 4);
    Game.SelectedDie = 3;
    SeedRandom(1);
    ThrowDice();
    // The 1 and the 5 aside are worth 150, on top of the 200 already banked.
    EXPECT_EQ(Game.TurnTotal, 350);
    EXPECT_EQ(Game.SelectionPoints, 0);
    EXPECT_EQ(Game.DieState,
              (std::array<DieStatus, DiceCount>{KeptAside, KeptAside, OnTable, OnTable, OnTable}));
    // The banked dice leave their slots and are marked KeptAside instead. Were they still in the
    // slots, the next scoring would count them a second time.
    EXPECT_EQ(Game.AsideSlots, (std::array<std::int32_t, SlotCount>{-1, -1, -1, -1, -1}));
    // Kept dice keep their faces; the three on the table take the first three values.
    EXPECT_EQ(Game.DieFace, (std::array<std::int32_t, DiceCount>{1, 5, 5, 3, 3}));
    EXPECT_EQ(Game.SelectedDie, 3); // a highlight survives the throw
}

TEST_F(ThrowDice_, HotDiceRollAllFiveAndBankTheLastOnesAside) {
    StartWith({Human, NoPlayer, NoPlayer, NoPlayer});
    // Four dice are kept and the 5 goes aside below, so no die is left to roll and the throw has
    // to bring back all five.
    LayDice({1, 1, 1, 1, 5}, {KeptAside, KeptAside, KeptAside, KeptAside, OnTable});
    Game.TurnTotal = 10000;
    PutDieAside(4, 0);
    SeedRandom(1);
    ThrowDice();
    // The 5 is banked before the dice return to the table; in the other order its 50 points would
    // be gone.
    EXPECT_EQ(Game.TurnTotal, 10050);
    EXPECT_EQ(Game.DieState, (std::array<DieStatus, DiceCount>{OnTable, OnTable, OnTable, OnTable,
                                                               OnTable}));
    // Die 0 was a kept 1, so the 5 proves that kept dice are rolled again as well.
    EXPECT_EQ(Game.DieFace[0], 5);
    EXPECT_EQ(Game.DieFace[3], 1);
}
