// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The solver on a game to 1000 points, small enough to solve in a test.

#include "GameCommands.h"
#include "ReferenceWinSolver.h"
#include "Strategy.h"
#include "WinModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {
// Solves a small two-seat game and checks the resulting win table from several sides. Solves with
// other thread counts and instruction sets must match it exactly, while a plain reference solver
// and step-by-step play must match within a tolerance. The adviser's win chances, the last-turn
// rule and progress with cancelling are checked as well. Most tests share one table that is solved
// on first use, so they must only read it.
constexpr int SmallGoal = 16; // units: 800 points
// Looser than the 1e-9 used elsewhere, for values that are reached by a different calculation and
// not by the same sweeps.
constexpr double Converged = 1e-8;

struct SolvedSmallGame {
    std::vector<double> progress;
    std::unique_ptr<WinTable> table;
};

const SolvedSmallGame& solvedSmallGame() {
    static const SolvedSmallGame solved = [] {
        SolvedSmallGame s;
        SolveOptions options;
        options.threads = 3;
        options.progress = [&s](double fraction) { s.progress.push_back(fraction); };
        s.table = SolveWinGame(GoalRules(SmallGoal), options);
        return s;
    }();
    return solved;
}

const WinTable& smallTable() {
    return *solvedSmallGame().table;
}

// Builds a game by hand in which the given seat has yet to throw: MustThrow is set and all dice
// lie on the table. Scores are given in units and stored as points.
GameState twoSeatsAtTurnStart(int seat, std::array<int, 2> scores, std::array<int, 2> misses) {
    GameState game;
    game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
    game.GameRunning = 1;
    game.MustThrow = 1;
    game.DieState.fill(OnTable);
    game.CurrentPlayer = seat;
    for (int i = 0; i < 2; ++i) {
        game.Scores[i] = scores[i] * PointsUnit;
        game.MissesLeft[i] = misses[i];
    }
    return game;
}

// Compares floating-point values with no tolerance: neither thread count nor instruction set may
// change even the rounding or the number of sweeps.
void expectTheSameTable(const WinTable& a, const WinTable& b) {
    EXPECT_EQ(a.Tables().turnStart, b.Tables().turnStart);
    EXPECT_EQ(a.Tables().lastTurn, b.Tables().lastTurn);
    EXPECT_EQ(a.Report().sweeps, b.Report().sweeps);
    EXPECT_EQ(a.Report().lastChange, b.Report().lastChange);
}

TEST(WinSolver, TheSameTableForAnyNumberOfThreads) {
    for (const unsigned threads : {1U, 2U, 8U}) {
        SolveOptions options;
        options.threads = threads;
        const auto table = SolveWinGame(GoalRules(SmallGoal), options);
        expectTheSameTable(*table, smallTable());
        EXPECT_LT(table->Report().lastChange, 1e-9);
    }
}

TEST(WinSolver, TheSameTableOnEveryInstructionSet) {
    SolveOptions options;
    options.threads = 2;
    const auto baseline =
        SolveWinGame(GoalRules(SmallGoal), options, 0, LaneInstructions::Baseline);
    expectTheSameTable(*baseline, smallTable());
    for (const LaneInstructions set : {LaneInstructions::Avx2, LaneInstructions::Avx512}) {
        if (!CanRun(set)) continue;
        expectTheSameTable(*SolveWinGame(GoalRules(SmallGoal), options, 0, set), *baseline);
    }
}

// House rules on small games: each rule alone at its edges, and some together.
struct HouseRulesCase {
    const char* name;
    Rules rules;
};

constexpr WinnerRule Lowest = WinnerRule::LowestScore;
constexpr WinnerRule Highest = WinnerRule::HighestScore;

// Every rule but the goal, in points; 0 turns is no penalty.
Rules rulesOf(std::int32_t bank, std::int32_t entry, std::int32_t turns, std::int32_t points,
              WinnerRule winner) {
    Rules r;
    r.BankMinimum = bank;
    r.EntryMinimum = entry;
    r.PenaltyTurns = turns;
    r.PenaltyPoints = points;
    r.Winner = winner;
    return r;
}

const std::vector<HouseRulesCase>& houseRules() {
    static const std::vector<HouseRulesCase> cases{
        {"the game's own", DefaultRules},
        {"bank 50", rulesOf(50, 0, 5, 1000, Lowest)},
        {"bank 1000, above the goal", rulesOf(1000, 0, 5, 1000, Lowest)},
        {"entry 1000", rulesOf(350, 1000, 5, 1000, Lowest)},
        {"penalty 3x500", rulesOf(350, 0, 3, 500, Lowest)},
        {"no penalty", rulesOf(350, 0, 0, 0, Lowest)},
        {"penalty 1x100", rulesOf(350, 0, 1, 100, Lowest)},
        {"penalty 9x5000", rulesOf(350, 0, 9, 5000, Lowest)},
        {"penalty 2x0", rulesOf(350, 0, 2, 0, Lowest)},
        {"highest wins", rulesOf(350, 0, 5, 1000, Highest)},
        {"highest wins, entry 1000, penalty 3x500", rulesOf(350, 1000, 3, 500, Highest)},
        {"bank 50, entry 1000, no penalty", rulesOf(50, 1000, 0, 0, Lowest)},
    };
    return cases;
}

// Every entry against the plain solver, one turn start at a time. 13 leaves
// seat 1's last block of lanes part empty.
TEST(WinSolver, AgreesWithThePlainSolverInEveryEntry) {
    for (const HouseRulesCase& c : houseRules()) {
        for (const int goal : {SmallGoal, 13}) {
            SolveOptions options;
            options.threads = 4;
            const auto lanes = SolveWinGame(GoalRules(goal, c.rules), options);
            const auto plain = ReferenceSolveWinGame(GoalRules(goal, c.rules), options);
            const WinTable::Data& a = lanes->Tables();
            const WinTable::Data& b = plain->Tables();
            ASSERT_EQ(a.turnStart[0].size(), b.turnStart[0].size());
            for (int seat = 0; seat < 2; ++seat)
                for (std::size_t i = 0; i < a.StateCount(); ++i)
                    ASSERT_NEAR(a.turnStart[seat][i], b.turnStart[seat][i], 1e-9)
                        << c.name << ", goal " << goal << ", seat " << seat << ", state " << i;
            EXPECT_EQ(a.lastTurn, b.lastTurn) << c.name;
            EXPECT_LT(lanes->Report().lastChange, LastChangeAllowed) << c.name;
        }
    }
}

TEST(WinSolver, UnderHouseRulesTooTheSameTableForAnyThreadsAndInstructionSet) {
    for (const HouseRulesCase& c : houseRules()) {
        SolveOptions options;
        const auto one =
            SolveWinGame(GoalRules(SmallGoal, c.rules), options, 0, LaneInstructions::Baseline);
        options.threads = 3;
        for (const LaneInstructions set :
             {LaneInstructions::Baseline, LaneInstructions::Avx2, LaneInstructions::Avx512}) {
            if (!CanRun(set)) continue;
            SCOPED_TRACE(c.name);
            expectTheSameTable(*SolveWinGame(GoalRules(SmallGoal, c.rules), options, 0, set), *one);
        }
    }
}

// What each rule must do to the game, seen in the solved chances.
TEST(WinSolver, EachRuleShowsInTheChances) {
    const SolveOptions options;
    auto solved = [&](const Rules& r) { return SolveWinGame(GoalRules(SmallGoal, r), options); };
    const auto own = solved(DefaultRules);
    // Entering: a seat at 0 that banks less than the entry minimum fails.
    const auto entered = solved(rulesOf(350, 1000, 5, 1000, Lowest));
    const WinTable::Data& e = entered->Tables();
    const WinTable::Data& o = own->Tables();
    EXPECT_LT(e.turnStart[0][e.StateIndex(0, 5, 5, 5)], o.turnStart[0][o.StateIndex(0, 5, 5, 5)]);
    EXPECT_NEAR(e.turnStart[0][e.StateIndex(3, 5, 5, 5)], o.turnStart[0][o.StateIndex(3, 5, 5, 5)],
                0.05);
    // Without a penalty the count of misses makes no difference, and there is only one.
    const auto unpunished = solved(rulesOf(350, 0, 0, 0, Lowest));
    EXPECT_EQ(unpunished->Tables().StateCount(), static_cast<std::size_t>(SmallGoal) * SmallGoal);
    EXPECT_EQ(unpunished->TurnStartWinChance(0, {150, 200}, {1, 4}),
              unpunished->TurnStartWinChance(0, {150, 200}, {5, 2}));
    // A last miss costs a seat with points; one at 0 loses nothing.
    const auto punished = solved(rulesOf(350, 0, 9, 5000, Lowest));
    const WinTable::Data& n = punished->Tables();
    EXPECT_EQ(n.StateCount(), static_cast<std::size_t>(SmallGoal) * SmallGoal * 81);
    EXPECT_LT(n.turnStart[0][n.StateIndex(10, 10, 1, 9)],
              n.turnStart[0][n.StateIndex(10, 10, 9, 9)]);
    // When the highest score wins, seat 1's last turn must go above seat 0, however far.
    const auto highest = solved(rulesOf(350, 0, 5, 1000, Highest));
    const WinTable::Data& h = highest->Tables();
    EXPECT_GT(SecondSeatLastTurnChance(h, 10, SmallGoal), SecondSeatLastTurnChance(h, 10, 30));
    EXPECT_GT(SecondSeatLastTurnChance(h, 10, 30), 0.0);
    EXPECT_EQ(SecondSeatLastTurnChance(o, 10, SmallGoal), 0.0);
    EXPECT_GT(SecondSeatLastTurnChance(o, 10, 30), SecondSeatLastTurnChance(o, 10, SmallGoal + 1));
}

// The adviser works out each turn for itself from the table's values; under house
// rules it must find the table's own values again.
TEST(WinSolver, UnderHouseRulesTheAdviserValuesEachTurnAsTheTableDoes) {
    for (const HouseRulesCase& c : houseRules()) {
        const Rules rules = GoalRules(SmallGoal, c.rules);
        const auto table = SolveWinGame(rules, SolveOptions{});
        const WinTable::Data& d = table->Tables();
        const int most = d.units.misses;
        for (int seat = 0; seat < 2; ++seat) {
            for (const std::array<int, 2> scores :
                 {std::array{0, 0}, std::array{15, 0}, std::array{0, 15}, std::array{11, 4}}) {
                for (const std::array<int, 2> misses : {std::array{most, most}, std::array{1, 1}}) {
                    const Advice advice =
                        Advise(twoSeatsAtTurnStart(seat, scores, misses), rules, table.get());
                    ASSERT_TRUE(advice.byWinPolicy) << c.name;
                    EXPECT_NEAR(*advice.now.winChance,
                                table->TurnStartWinChance(
                                    seat, {scores[0] * PointsUnit, scores[1] * PointsUnit}, misses),
                                Converged)
                        << c.name << " seat " << seat << " at " << scores[0] << ", " << scores[1];
                }
            }
        }
        // Seat 1's last turn.
        for (const std::array<int, 2> scores : {std::array{16, 0}, std::array{21, 15}}) {
            const Advice advice =
                Advise(twoSeatsAtTurnStart(1, scores, {most, most}), rules, table.get());
            EXPECT_NEAR(*advice.now.winChance, SecondSeatLastTurnChance(d, scores[1], scores[0]),
                        1e-12)
                << c.name;
        }
        // Not for a game of other rules: the points policy decides then.
        EXPECT_FALSE(Advise(twoSeatsAtTurnStart(0, {0, 0}, {most, most}),
                            GoalRules(SmallGoal + 1, c.rules), table.get())
                         .byWinPolicy);
    }
}

TEST(WinSolver, EndingAtOnceOnceTheGoalIsReachedIsWhatStepByStepPlayFindsToo) {
    SolveOptions options;
    options.threads = 3;
    const auto stepwise = SolveWinGame(GoalRules(SmallGoal), options, 3 * SmallGoal);
    const WinTable::Data& exact = smallTable().Tables();
    const WinTable::Data& checked = stepwise->Tables();
    for (int seat = 0; seat < 2; ++seat)
        for (std::size_t i = 0; i < exact.StateCount(); ++i)
            ASSERT_NEAR(checked.turnStart[seat][i], exact.turnStart[seat][i], Converged)
                << "seat " << seat << " state " << i;
}

TEST(WinSolver, TheAdviserValuesEachTurnAsTheTableDoes) {
    const WinTable& table = smallTable();
    const WinTable::Data& d = table.Tables();
    for (int seat = 0; seat < 2; ++seat) {
        for (const std::array<int, 2> scores :
             {std::array{0, 0}, std::array{15, 0}, std::array{0, 15}, std::array{11, 4},
              std::array{14, 14}}) {
            for (const std::array<int, 2> misses : {std::array{5, 5}, std::array{1, 3}}) {
                const Advice advice =
                    Advise(twoSeatsAtTurnStart(seat, scores, misses), table.SolvedRules(), &table);
                ASSERT_TRUE(advice.byWinPolicy);
                EXPECT_NEAR(
                    *advice.now.winChance,
                    d.turnStart[seat][d.StateIndex(scores[0], scores[1], misses[0], misses[1])],
                    Converged);
            }
        }
    }
    // Seat 1's last turn, worked out for the whole window table and for this one turn.
    for (const std::array<int, 2> scores :
         {std::array{16, 0}, std::array{23, 0}, std::array{60, 15}, std::array{21, 15},
          std::array{120, 3}}) {
        const Advice advice =
            Advise(twoSeatsAtTurnStart(1, scores, {5, 5}), table.SolvedRules(), &table);
        EXPECT_NEAR(*advice.now.winChance, SecondSeatLastTurnChance(d, scores[1], scores[0]), 1e-12)
            << scores[0] << ", " << scores[1];
    }
}

TEST(WinSolver, TheEndOfRoundRuleDecidesTheLastTurn) {
    const WinTable::Data& d = smallTable().Tables();
    // Seat 0 on the goal exactly: seat 1 could only tie or go above, and loses either way.
    for (int second = 0; second < SmallGoal; ++second)
        EXPECT_EQ(SecondSeatLastTurnChance(d, second, SmallGoal), 0.0);
    // Overshooting seat 0 widens seat 1's window.
    for (int first = SmallGoal + 1; first < SmallGoal + 40; ++first)
        EXPECT_LE(SecondSeatLastTurnChance(d, 10, first),
                  SecondSeatLastTurnChance(d, 10, first + 1));
    EXPECT_GT(SecondSeatLastTurnChance(d, 10, SmallGoal + 40), 0.1);
    // With seat 1 needing a whole turn of points, a start is worth more to the first seat.
    const double first = smallTable().FirstSeatWinChance();
    EXPECT_GT(first, 0.3);
    EXPECT_LT(first, 0.7);
}

TEST(WinSolver, ACancelledSolveStopsAndGivesNothing) {
    std::atomic<bool> cancel{false};
    std::vector<double> seen;
    SolveOptions options;
    options.threads = 2;
    options.cancel = &cancel;
    options.progress = [&](double fraction) {
        seen.push_back(fraction);
        if (seen.size() == 50) cancel = true;
    };
    EXPECT_EQ(SolveWinGame(GoalRules(SmallGoal), options), nullptr);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_LT(seen.back(), 1.0);

    // Up by small steps all the way, for a bar that moves.
    const std::vector<double>& whole = solvedSmallGame().progress;
    EXPECT_TRUE(std::ranges::is_sorted(whole));
    EXPECT_EQ(whole.back(), 1.0);
    for (std::size_t i = 1; i < whole.size(); ++i)
        EXPECT_LT(whole[i] - whole[i - 1], 0.05) << i;
}
} // namespace
