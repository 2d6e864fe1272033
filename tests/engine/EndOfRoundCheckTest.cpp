// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineFixture.h"

namespace {
using EndOfRoundCheck_ = EngineTest;

// Checks when a game ends and who wins it. The table test sets scores directly and calls
// EndOfRoundCheck itself, while the other two lay dice, put them aside and reach the check through
// NextPlayer. The winner is the lowest score of at least 10000 among the taken seats, the lower
// seat on a tie; a `winner` of -1 means that the game goes on.
struct WinnerCase {
    const char* what;
    std::array<SeatKind, SeatCount> kinds;
    std::array<std::int32_t, SeatCount> scores;
    int winner;
};
} // namespace

TEST_F(EndOfRoundCheck_, WinnerRule) {
    const WinnerCase cases[] = {
        {"nobody at 10000", {Human, Computer, NoPlayer, NoPlayer}, {9999, 5000, 0, 0}, -1},
        {"exactly 10000", {Human, Computer, NoPlayer, NoPlayer}, {10000, 5000, 0, 0}, 0},
        {"lowest qualifying score wins", {Human, Computer, NoPlayer, NoPlayer},
         {12000, 10200, 0, 0}, 1},
        {"a tie goes to the lower seat", {NoPlayer, Human, Computer, NoPlayer},
         {0, 10500, 10500, 0}, 1},
        {"an empty seat never wins", {NoPlayer, Human, NoPlayer, NoPlayer}, {10000, 9000, 0, 0},
         -1},
        {"the most points need not win", {Human, Human, Human, Human},
         {30000, 9999, 10001, 10050}, 2},
    };
    for (const WinnerCase& c : cases) {
        // The test body runs all cases in one go, so state, hooks and warnings have to be reset
        // for each.
        SetUp();
        std::vector<int> statistics;
        Hooks.UpdateStatistics = [&](int seat) {
            EXPECT_EQ(Game.GameRunning, 1) << "statistics come before the game ends";
            statistics.push_back(seat);
        };
        StartWith(c.kinds);
        Game.Scores = c.scores;
        // A round number that no other value here shares, so that the message shows where it came
        // from.
        Game.RoundCounter = 7;
        const GameState before = Game;
        EndOfRoundCheck();
        // Without a winner the check must leave the whole state as it was, not just GameRunning.
        if (c.winner == -1) {
            EXPECT_EQ(Game, before) << c.what;
            EXPECT_TRUE(warnings.empty()) << c.what;
            EXPECT_TRUE(statistics.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(Game.GameRunning, 0) << c.what;
        EXPECT_EQ(statistics, std::vector<int>{c.winner}) << c.what;
        EXPECT_EQ(warnings, std::vector<std::string>{WinnerMessage(7, Game.PlayerNames[c.winner])})
            << c.what;
    }
}

// Four 1s are worth 10000. The only seat closes the round at once, and the counter has already
// moved on to 2 when the message is made.
TEST_F(EndOfRoundCheck_, MessageOfAFirstRoundWinShowsTwo) {
    StartWith({Human, NoPlayer, NoPlayer, NoPlayer});
    LayDice({1, 1, 1, 1, 3});
    for (int die = 0; die < 4; ++die) PutDieAside(die, die);
    NextPlayer();
    EXPECT_EQ(Game.GameRunning, 0);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"...and the winner after 2 turns is: Vodivaz !"});
}

TEST_F(EndOfRoundCheck_, ASeatLaterInTheRoundCanStillWinWithALowerScore) {
    StartWith({Human, Human, NoPlayer, NoPlayer});
    // Seat 0 reaches 20000 with five 2s...
    LayDice({2, 2, 2, 2, 2});
    // All five dice are aside, so the throw that follows is again one of five dice.
    for (int die = 0; die < 5; ++die) PutDieAside(die, die);
    ThrowDice();
    LayDice({5, 3, 3, 4, 6});
    // Set after the throw so that the sum is fixed: 20000 and the single 5 give 20050.
    Game.TurnTotal = 20000;
    PutDieAside(0, 0);
    NextPlayer();
    // 20050 is past the goal, but seat 1 still has its turn in this round.
    EXPECT_EQ(Game.GameRunning, 1);
    EXPECT_EQ(Game.Scores[0], 20050);
    // ...and seat 1 closes the round on 10000.
    LayDice({1, 1, 1, 1, 3});
    for (int die = 0; die < 4; ++die) PutDieAside(die, die);
    NextPlayer();
    EXPECT_EQ(Game.GameRunning, 0);
    // Ruror wins with 10000 against 20050, as the lower qualifying score counts.
    EXPECT_EQ(warnings, std::vector<std::string>{"...and the winner after 2 turns is: Ruror !"});
}
