// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineFixture.h"

namespace {
using NextPlayer_ = EngineTest;

// One row of the settlement table: seat 0's score and misses before NextPlayer and those expected
// after it. asideDice holds die indexes, not faces, and they go into slots 0, 1 and so on in the
// order given. The points aside are scored from faces, so a row states only the banked part,
// turnTotal.
struct SettleCase {
    const char* what;
    std::int32_t turnTotal;
    std::array<std::int32_t, DiceCount> faces;
    std::vector<int> asideDice;
    std::int32_t scoreBefore;
    std::int32_t missesBefore;
    std::int32_t scoreAfter;
    std::int32_t missesAfter;
};
} // namespace

// MustThrow is cleared first so that the missing game, and not a pending first throw, is what
// stops the call. It has to end silently: no change of state and no warning.
TEST_F(NextPlayer_, DoesNothingWithoutAGame) {
    Game.MustThrow = 0;
    Game.DieState.fill(OnTable);
    const GameState before = Game;
    NextPlayer();
    EXPECT_EQ(Game, before);
    EXPECT_TRUE(warnings.empty());
}

// Both refusals must leave the whole state as it was, so the turn stays with the same seat and its
// points are neither banked nor lost.
TEST_F(NextPlayer_, RefusesBeforeTheFirstThrowAndWithAllDiceAside) {
    StartWith({Human, Human, NoPlayer, NoPlayer});
    GameState before = Game;
    NextPlayer();
    EXPECT_EQ(Game, before);
    EXPECT_EQ(warnings, std::vector<std::string>{NoThrowWarning});

    // The list is compared whole, so the entry from the first refusal has to go before the second
    // call.
    warnings.clear();
    // Three dice are kept from earlier throws and the two 5s go into slots below, which leaves no
    // die on the table.
    LayDice({1, 1, 1, 5, 5}, {KeptAside, KeptAside, KeptAside, OnTable, OnTable});
    PutDieAside(3, 0);
    PutDieAside(4, 1);
    // The snapshot is taken again because laying the dice and putting two aside has changed the
    // state since the first one.
    before = Game;
    NextPlayer();
    EXPECT_EQ(Game, before);
    EXPECT_EQ(warnings, std::vector<std::string>{AllAsideWarning});
}

// The banked total and the dice aside are added before the comparison with 350. From 350 on the
// sum goes to the score and the misses return to 5; below it the turn's points are lost and one
// miss is used up. Using the last miss costs 1000 points, but not below 0, and sets the misses
// back to 5.
TEST_F(NextPlayer_, SettlesTheTurnAgainstTheMinimum) {
    // Both sides of the limit are covered: three 3s on 50 make 300 + 50 = 350 and count, a single
    // 5 on 299 makes 349 and does not. A dead die aside does not spoil the turn: a 1 and a 2 on
    // 300 give 400. Banked points alone are not enough, as 2000 with nothing aside is still a
    // miss. For the last miss, 2500 becomes 1500 and 600 stops at 0.
    const SettleCase cases[] = {
        {"300 aside on 50 banked", 50, {1, 1, 1, 2, 3}, {0, 1, 2}, 0, 3, 1050, 5},
        {"exactly 350", 50, {3, 3, 3, 2, 4}, {0, 1, 2}, 0, 3, 350, 5},
        {"300 aside on nothing banked", 0, {3, 3, 3, 2, 4}, {0, 1, 2}, 800, 4, 800, 3},
        {"349 in all", 299, {5, 2, 3, 4, 6}, {0}, 800, 4, 800, 3},
        {"2000 banked, nothing aside", 2000, {2, 3, 4, 6, 6}, {}, 800, 4, 800, 3},
        {"a 1 and a 2 on 300", 300, {1, 2, 3, 4, 6}, {0, 1}, 0, 5, 400, 5},
        {"a scoring turn resets the misses", 400, {5, 2, 3, 4, 6}, {0}, 0, 1, 450, 5},
        {"fifth miss at 600", 0, {2, 3, 4, 6, 6}, {}, 600, 1, 0, 5},
        {"fifth miss at 2500", 0, {2, 3, 4, 6, 6}, {}, 2500, 1, 1500, 5},
        {"fifth miss at 1000", 0, {2, 3, 4, 6, 6}, {}, 1000, 1, 0, 5},
    };
    for (const SettleCase& c : cases) {
        // GoogleTest runs SetUp once per test and not once per row, so the loop calls it to begin
        // each row from the fixture's starting state.
        SetUp();
        StartWith({Human, Human, NoPlayer, NoPlayer});
        // The first turn goes to the lowest taken seat, here seat 0, so these are the values that
        // NextPlayer settles.
        Game.Scores[0] = c.scoreBefore;
        Game.MissesLeft[0] = c.missesBefore;
        LayDice(c.faces);
        Game.TurnTotal = c.turnTotal;
        for (std::size_t slot = 0; slot < c.asideDice.size(); ++slot)
            PutDieAside(c.asideDice[slot], static_cast<int>(slot));
        NextPlayer();
        EXPECT_EQ(Game.Scores[0], c.scoreAfter) << c.what;
        EXPECT_EQ(Game.MissesLeft[0], c.missesAfter) << c.what;
        EXPECT_TRUE(warnings.empty()) << c.what;
    }
}

// The board is left in the middle of a turn, with a kept die, a die in a slot, a highlight and
// banked points, so that each reset below has something to clear.
TEST_F(NextPlayer_, ResetsTheTableForTheNextSeat) {
    StartWith({Human, Human, NoPlayer, NoPlayer});
    LayDice({1, 5, 3, 4, 6}, {KeptAside, OnTable, OnTable, OnTable, OnTable});
    Game.TurnTotal = 400;
    PutDieAside(1, 3);
    Game.SelectedDie = 2;
    NextPlayer();
    EXPECT_EQ(Game.CurrentPlayer, 1);
    // With this at 1 another NextPlayer is refused until the new player has thrown.
    EXPECT_EQ(Game.MustThrow, 1);
    EXPECT_EQ(Game.SelectedDie, NoDie);
    EXPECT_EQ(Game.TurnTotal, 0);
    EXPECT_EQ(Game.SelectionPoints, 0);
    EXPECT_EQ(Game.AsideSlots, (std::array<std::int32_t, SlotCount>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(Game.DieState, (std::array<DieStatus, DiceCount>{OnTable, OnTable, OnTable, OnTable,
                                                               OnTable}));
    // The faces are the one part of the table that stays: the next player sees the last throw
    // until throwing.
    EXPECT_EQ(Game.DieFace, (std::array<std::int32_t, DiceCount>{1, 5, 3, 4, 6}));
}

TEST_F(NextPlayer_, TurnOrderSkipsEmptySeatsAndCountsRounds) {
    struct OrderCase {
        std::array<SeatKind, SeatCount> kinds;
        std::vector<int> seats;  // CurrentPlayer after each NextPlayer
        std::vector<int> rounds; // RoundCounter after each NextPlayer
    };
    // The round goes up when the search for the next taken seat passes the last seat and starts
    // again at 0. With seats 0 and 2 taken, the step from 0 to 2 stays in round 1 and the step
    // back to 0 opens round 2. A lone player closes a round with each turn, hence 2, 3, 4.
    const OrderCase cases[] = {
        {{Human, NoPlayer, Human, NoPlayer}, {2, 0, 2, 0}, {1, 2, 2, 3}},
        {{NoPlayer, NoPlayer, NoPlayer, Human}, {3, 3, 3}, {2, 3, 4}},
        {{Human, Human, Human, Human}, {1, 2, 3, 0, 1}, {1, 1, 1, 2, 2}},
        {{NoPlayer, Human, NoPlayer, Human}, {3, 1, 3}, {1, 2, 2}},
    };
    for (const OrderCase& c : cases) {
        SetUp();
        int checks = 0;
        Hooks.EndOfRoundCheck = [&] { ++checks; };
        StartWith(c.kinds);
        int expectedChecks = 0;
        for (std::size_t turn = 0; turn < c.seats.size(); ++turn) {
            // Laying dice stands in for the throw; without it the second NextPlayer would be
            // refused. These faces score nothing, so no seat can reach a winning score and end the
            // game early.
            LayDice({2, 3, 4, 6, 6});
            NextPlayer();
            // The check is due exactly when the round number rises. The first turn is compared
            // with the starting round 1, later ones with the entry before: rounds 1, 2, 2, 3 give
            // 0, 1, 1, 2 expected checks.
            if (turn == 0 ? c.rounds[0] > 1 : c.rounds[turn] > c.rounds[turn - 1]) ++expectedChecks;
            EXPECT_EQ(Game.CurrentPlayer, c.seats[turn]);
            EXPECT_EQ(Game.RoundCounter, c.rounds[turn]);
            EXPECT_EQ(checks, expectedChecks);
        }
    }
}

TEST_F(NextPlayer_, OrderOfEffects) {
    StartWith({Human, Computer, NoPlayer, NoPlayer});
    // Recording begins after StartWith, so whatever the start of the game draws stays out of the
    // list.
    std::vector<std::string> calls;
    Hooks.EndOfRoundCheck = [&] { calls.push_back("check"); };
    Hooks.DrawScoreBoard = [&] { calls.push_back("score board, seat " + std::to_string(Game.CurrentPlayer)); };
    // The replacement also runs ScoreAsideDice, so SelectionPoints and AllAsideCount are brought
    // up to date at each drawing as well as the call being logged.
    Hooks.DrawDiceTable = [&] {
        calls.push_back("dice table, must throw " + std::to_string(Game.MustThrow));
        ScoreAsideDice();
    };
    // The hook only records the call, so the computer does not play and the test has to finish
    // seat 1's turn itself.
    Hooks.ComputerTurn = [&] { calls.push_back("computer"); };
    LayDice({2, 3, 4, 6, 6});
    NextPlayer();
    LayDice({2, 3, 4, 6, 6});
    NextPlayer();
    // The first call moves from seat 0 to 1 inside the round, so there is no check, and the
    // computer starts only after both drawings. The second closes the round, and the check comes
    // before the drawings. The texts also show that CurrentPlayer and MustThrow already hold their
    // new values when the board is drawn.
    EXPECT_EQ(calls, (std::vector<std::string>{"score board, seat 1", "dice table, must throw 1",
                                               "computer", "check", "score board, seat 0",
                                               "dice table, must throw 1"}));
}

TEST_F(NextPlayer_, NoComputerTurnAfterTheGameIsWon) {
    StartWith({Computer, Human, NoPlayer, NoPlayer});
    int computerTurns = 0;
    // The counter is installed after StartWith because a game that starts on a computer seat calls
    // this hook by itself.
    Hooks.ComputerTurn = [&] { ++computerTurns; };
    // Seat 1 is the last taken seat; its turn closes the round with a winner on seat 0,
    // which is a computer seat and must not start playing.
    Game.CurrentPlayer = 1;
    Game.Scores[0] = 10000;
    LayDice({2, 3, 4, 6, 6});
    NextPlayer();
    EXPECT_EQ(Game.GameRunning, 0);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(computerTurns, 0);
    // The board is reset all the same.
    EXPECT_EQ(Game.MustThrow, 1);
}

TEST_F(NextPlayer_, AHookThatEmptiesEverySeatCannotHangTheTurnOrder) {
    StartWith({Human, NoPlayer, NoPlayer, NoPlayer});
    // With one seat taken the turn closes the round, so this hook runs while the next player is
    // being chosen and leaves no seat to find.
    Hooks.EndOfRoundCheck = [] { Game.PlayerKind.fill(NoPlayer); };
    LayDice({2, 3, 4, 6, 6});
    NextPlayer();
    // Getting here at all is half of the test; the other half is that CurrentPlayer can still be
    // used as an index into the seats.
    EXPECT_TRUE(IsSeat(Game.CurrentPlayer));
}
