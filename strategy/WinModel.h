// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two-seat game as the win policy sees it. Seat 0 plays first in every
// round; a round ends after seat 1's turn. Scores are in units of 50 points.
//
// Once a seat's turn has banked enough to reach the goal (and the minimum),
// ending it at the first chance with the fewest points is best: more points
// can only widen the other seat's window or lose them all. Those positions
// are therefore valued in closed form rather than stored, and every score a
// turn can end on stays within a throw of the goal.

#include "GameState.h"
#include "LaneKernel.h"
#include "SolveProgress.h"
#include "TurnEvaluator.h"
#include "TurnValues.h"
#include "WinTableData.h"

#include <memory>
#include <vector>

struct SeatAfterFailure {
    int score = 0;
    int misses = 0;
};

// Every fifth failed turn in a row costs the penalty, never below 0.
constexpr SeatAfterFailure FailedTurn(int score, int misses) {
    if (misses > 1) return {score, misses - 1};
    return {score > PenaltyUnits ? score - PenaltyUnits : 0, MissesBeforePenalty};
}

// Seat 1's last turn, with seat 0 at `first` (the goal or more) and seat 1 at `second`:
// it wins by ending on the goal or more but below `first`.
double SecondSeatLastTurnChance(const WinTable::Data& d, int second, int first);
int LastTurnLow(const WinTable::Data& d, int second);

// The chance that a last turn ending at the first chance lands within `room` units.
double LastTurnEndingAtOnce(int dice, int room);

// Seat 0 past the goal in its turn, seat 1 at `second`: the chance that seat 0
// wins when it ends at the first chance, counting only the endings that score.
class FirstSeatPastGoal {
  public:
    FirstSeatPastGoal(const WinTable::Data& d, int second);
    double At(int dice, int firstSeatUnits) const;
    // From these units on At gives the same.
    int SteadyFrom(int dice) const { return goal + static_cast<int>(chance[dice].size()) - 1; }

  private:
    int goal;
    std::array<std::vector<double>, DiceCount + 1> chance; // [dice][units - goal]
};

// What ending a turn is worth to the seat on turn, for TurnValues.
class TurnEnds {
  public:
    // `pastGoal` is needed for seat 0 only.
    TurnEnds(const WinTable::Data& d, const FirstSeatPastGoal* pastGoal, int seat,
             std::array<int, 2> scores, std::array<int, 2> misses);
    double Failed() const { return failed; }
    double Scored(int total) const;
    int TableEnd() const { return end; }
    double Beyond(int dice, int banked) const;

  private:
    const WinTable::Data& d;
    const FirstSeatPastGoal* pastGoal;
    int seat;
    std::array<int, 2> scores;
    std::array<int, 2> misses;
    double failed = 0;
    int end = 0;
    std::array<double, DiceCount + 1> scoring{}; // ChanceToScoreEndingAtOnce by dice
};

// Seat 1's last turn, for TurnValues.
class LastTurnEnds {
  public:
    LastTurnEnds(int low, int high) : low(low), high(high) {}
    double Failed() const { return 0; }
    double Scored(int total) const { return total >= low && total <= high ? 1 : 0; }
    int TableEnd() const { return low; }
    double Beyond(int dice, int banked) const { return LastTurnEndingAtOnce(dice, high - banked); }

  private:
    int low;
    int high;
};

// The lastTurn table of a game to `goal` units.
std::vector<double> SolveLastTurns(const WinTable::Data& d);

// A solve's tables before its sweeps: seat 1's last turns and seat 0's chances
// past the goal. Nothing when cancelled.
std::unique_ptr<WinTable::Data> StartSolve(int goal, int stepwisePastGoal, SolveProgress& progress);

// The solve of a game to `goal` units; ComputeWinTable solves it to 10000 points.
// The table is the same for any `set` the processor can run.
std::unique_ptr<WinTable> SolveWinGame(int goal, const SolveOptions& options,
                                       int stepwisePastGoal = 0,
                                       LaneInstructions set = LaneInstructions::Best);

// LoadWinTable for a table of a game to `goal` units.
LoadedTable LoadWinTableOfGoal(const std::filesystem::path& path, int goal,
                               TablePlace place = TablePlace::Cache);

// FindWinTable for tables of a game to `goal` units.
FoundTable FindWinTableOfGoal(const std::filesystem::path& installed,
                              const std::filesystem::path& cache, int goal);

// The win policy's values of the current turn of `game`, or nothing when the game is
// not one of two seats the table covers.
std::unique_ptr<TurnEvaluator> WinEvaluatorFor(const GameState& game, const WinTable& table);
