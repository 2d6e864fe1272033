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

namespace {
constexpr int SmallGoal = 16; // units: 800 points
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

// Every entry against the plain solver, one turn start at a time. 13 leaves
// seat 1's last block of scores part empty.
TEST(WinSolver, AgreesWithThePlainSolverInEveryEntry) {
    for (const int goal : {SmallGoal, 13}) {
        SolveOptions options;
        options.threads = 4;
        const auto lanes = SolveWinGame(GoalRules(goal), options);
        const auto plain = ReferenceSolveWinGame(GoalRules(goal), options);
        const WinTable::Data& a = lanes->Tables();
        const WinTable::Data& b = plain->Tables();
        ASSERT_EQ(a.turnStart[0].size(), b.turnStart[0].size());
        for (int seat = 0; seat < 2; ++seat)
            for (std::size_t i = 0; i < a.StateCount(); ++i)
                ASSERT_NEAR(a.turnStart[seat][i], b.turnStart[seat][i], 1e-9)
                    << "goal " << goal << " seat " << seat << " state " << i;
        EXPECT_EQ(a.lastTurn, b.lastTurn);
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
