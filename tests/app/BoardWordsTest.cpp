// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardWords.h"

#include "GameState.h"
#include "Rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// A turn after a throw: 1 5 2 3 6 on the table, 600 banked by earlier throws.
void midTurn() {
    // A fresh state first: fields not set below, such as the slots, the highlight and
    // SelectionPoints, would otherwise keep what the previous case wrote.
    Game = GameState{};
    Game.PlayerNames = {"Ann", "Ben", "", "Zoë"};
    Game.PlayerKind = {Human, Computer, NoPlayer, Human};
    Game.Scores = {1250, 0, 0, 9950};
    Game.MissesLeft = {4, 5, 0, 1};
    Game.CurrentPlayer = 3;
    Game.GameRunning = 1;
    Game.DieFace = {1, 5, 2, 3, 6};
    Game.DieState.fill(OnTable);
    Game.TurnTotal = 600;
}

// Both steps are functions because the table is built before any state exists: they run in the
// loop, `change` on top of midTurn's state and `describe` on the result.
struct Case {
    const char* situation;
    std::function<void()> change;
    std::function<std::string()> describe;
    std::string expected;
};

TEST(BoardWordsTest, SaysWhatTheBoardShows) {
    const std::vector<Case> cases{
        {"a die on the table", [] {}, [] { return DieDescription(1); },
         "die 2 showing 5, on the table"},
        {"the highlighted die", [] { Game.SelectedDie = 4; }, [] { return DieDescription(4); },
         "die 5 showing 6, on the table, marked"},
        {"a die in a slot, even when the highlight points at it",
         [] {
             Game.DieState[0] = PutAside;
             Game.AsideSlots[2] = 0;
             Game.SelectedDie = 0;
         },
         [] { return DieDescription(0); }, "die 1 showing 1, put aside"},
        {"a die put aside before an earlier throw", [] { Game.DieState[2] = KeptAside; },
         [] { return DieDescription(2); }, "die 3 showing 2, kept aside"},
        {"before the turn's first throw the table shows no die", [] { Game.MustThrow = 1; },
         [] { return DieDescription(3); }, "die 4, not thrown"},
        {"before the first game", [] { Game = GameState{}; }, [] { return DieDescription(0); },
         "die 1, not thrown"},
        {"an empty slot, counted from 1", [] {}, [] { return SlotDescription(0); },
         "slot 1, empty"},
        {"a slot holding a die",
         [] {
             Game.DieState[1] = PutAside;
             Game.AsideSlots[4] = 1;
         },
         [] { return SlotDescription(4); }, "slot 5, die 2 showing 5"},
        {"nothing put aside: the turn would fail", [] {}, [] { return TurnPointsDescription(); },
         "turn points 600, not enough"},
        {"a 1 put aside on 600",
         [] {
             Game.DieState[0] = PutAside;
             Game.AsideSlots[0] = 0;
             Game.SelectionPoints = 100;
         },
         [] { return TurnPointsDescription(); }, "turn points 700, enough to bank"},
        {"349 is not enough",
         [] {
             Game.TurnTotal = 299;
             Game.SelectionPoints = 50;
         },
         [] { return TurnPointsDescription(); }, "turn points 349, not enough"},
        {"350 is",
         [] {
             Game.TurnTotal = 300;
             Game.SelectionPoints = 50;
         },
         [] { return TurnPointsDescription(); }, "turn points 350, enough to bank"},
        {"the seat on turn", [] {}, [] { return SeatDescription(3); },
         "Zoë, score 9950, failed turns left 1, on turn"},
        {"the game is over: nobody is on turn", [] { Game.GameRunning = 0; },
         [] { return SeatDescription(3); }, "Zoë, score 9950, failed turns left 1"},
        {"a seat waiting", [] {}, [] { return SeatDescription(0); },
         "Ann, score 1250, failed turns left 4"},
        {"an empty seat, counted from 1", [] {}, [] { return SeatDescription(2); },
         "seat 3, empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        midTurn();
        c.change();
        EXPECT_EQ(c.describe(), c.expected);
    }
}

TEST(BoardWordsTest, SaysWhatTheBoardShowsUnderHouseRules) {
    const auto oneAside = [] {
        Game.DieState[0] = PutAside;
        Game.AsideSlots[0] = 0;
        Game.SelectionPoints = 100;
    };
    Rules noPenalty;
    noPenalty.PenaltyTurns = 0;
    noPenalty.PenaltyPoints = 0;
    Rules bank1000;
    bank1000.BankMinimum = 1000;
    Rules entry1000;
    entry1000.EntryMinimum = 1000;
    const std::vector<std::pair<Rules, Case>> cases{
        {noPenalty,
         {"no penalty counts no failed turns", [] {}, [] { return SeatDescription(3); },
          "Zoë, score 9950, on turn"}},
        {noPenalty,
         {"a seat waiting without a penalty", [] {}, [] { return SeatDescription(0); },
          "Ann, score 1250"}},
        {bank1000,
         {"700 under a bank minimum of 1000", oneAside, [] { return TurnPointsDescription(); },
          "turn points 700, not enough"}},
        {entry1000,
         {"700 is enough for a seat on the board", oneAside, [] { return TurnPointsDescription(); },
          "turn points 700, enough to bank"}},
        {entry1000,
         {"700 is not enough to enter",
          [&] {
              oneAside();
              Game.CurrentPlayer = 1;
          },
          [] { return TurnPointsDescription(); }, "turn points 700, not enough"}},
    };
    for (const auto& [rules, c] : cases) {
        SCOPED_TRACE(c.situation);
        midTurn();
        GameRules = rules;
        c.change();
        EXPECT_EQ(c.describe(), c.expected);
    }
    GameRules = DefaultRules;
}
} // namespace
