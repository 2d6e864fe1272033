// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineFixture.h"

namespace {
using StartGame_ = EngineTest;
}

// The fields are first filled with leftovers of an earlier game, so a reset that was skipped shows
// up. Scores, misses, slots and turn values must go, while the faces, the places of the dice and
// Delay must come through unchanged.
TEST_F(StartGame_, ResetsTheGameAndKeepsFacesAndPlaces) {
    Game.DieFace = {6, 5, 4, 3, 2};
    Game.DieX = {10, 80, 150, 220, 290};
    Game.Scores = {700, 12000, 50, 0};
    Game.MissesLeft = {1, 2, 3, 4};
    Game.AsideSlots = {3, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
    Game.SelectionPoints = 50;
    Game.TurnTotal = 900;
    Game.SelectedDie = 2;
    Game.RoundCounter = 9;
    Game.Delay = 2;
    int repaints = 0;
    Hooks.RepaintBoard = [&] { ++repaints; };
    // Only the last seat is taken, so the first turn must be found by searching and cannot simply
    // be seat 0.
    StartWith({NoPlayer, NoPlayer, NoPlayer, Human});
    EXPECT_EQ(Game.CurrentPlayer, 3);
    EXPECT_EQ(Game.RoundCounter, 1);
    EXPECT_EQ(Game.Scores, (std::array<std::int32_t, SeatCount>{0, 0, 0, 0}));
    EXPECT_EQ(Game.MissesLeft, (std::array<std::int32_t, SeatCount>{5, 5, 5, 5}));
    EXPECT_EQ(Game.AsideSlots, (std::array<std::int32_t, SlotCount>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(Game.DieState, (std::array<DieStatus, DiceCount>{OnTable, OnTable, OnTable, OnTable,
                                                               OnTable}));
    EXPECT_EQ(Game.SelectionPoints, 0);
    EXPECT_EQ(Game.TurnTotal, 0);
    EXPECT_EQ(Game.SelectedDie, NoDie);
    EXPECT_EQ(Game.MustThrow, 1);
    EXPECT_EQ(Game.DieFace, (std::array<std::int32_t, DiceCount>{6, 5, 4, 3, 2}));
    EXPECT_EQ(Game.DieX, (std::array<std::int32_t, DiceCount>{10, 80, 150, 220, 290}));
    EXPECT_EQ(Game.Delay, 2);
    // One repaint covers the whole reset.
    EXPECT_EQ(repaints, 1);
}

TEST_F(StartGame_, HandsTheFirstTurnToAComputerSeat) {
    std::vector<int> computerSeats;
    // The hook notes the seat but plays nothing, so the game stays at its first turn.
    Hooks.ComputerTurn = [&] { computerSeats.push_back(Game.CurrentPlayer); };
    StartWith({Human, Computer, NoPlayer, NoPlayer});
    // The computer on seat 1 is not called yet, because a human on seat 0 begins.
    EXPECT_TRUE(computerSeats.empty());
    StartWith({NoPlayer, Computer, Human, NoPlayer});
    // The single entry comes from the second start. It also shows that CurrentPlayer is set before
    // the hook runs.
    EXPECT_EQ(computerSeats, std::vector<int>{1});
}
