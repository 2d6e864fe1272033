// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two-seat game as the win policy sees it. Seat 0 plays first in every
// round; a round ends after seat 1's turn. Scores are in units of 50 points.
//
// Once a seat's turn has banked enough to reach the goal (and the minimum),
// ending it at the first chance with the fewest points is best when the lowest
// score wins: more points can only widen the other seat's window or lose them
// all. Seat 1 wins outright then, whichever score wins. Those positions are
// therefore valued in closed form rather than stored, and every score a turn
// can end on stays within a throw of the goal.
//
// When the highest score wins, more points past the goal narrow seat 1's last
// chance, so seat 0's turn is worked out throw by throw for HighestWinsStepwise
// units past what it needs; from there on it is valued as ending at the first
// chance with the most points. That is a bound from below; working out twice
// as far or more changes no chance by more than rounding.

#include "GameState.h"
#include "LaneKernel.h"
#include "SolveProgress.h"
#include "TurnEvaluator.h"
#include "TurnValues.h"
#include "WinTableData.h"

#include <memory>
#include <vector>

// Seat 1's last turn, with seat 0 at `first` (the goal or more) and seat 1 at `second`:
// it wins by ending from `low` to `high` units, both included. When the lowest
// score wins that is on the goal or more but below `first`; when the highest
// wins, above `first`.
struct LastTurnWindow {
    int low = 0;
    int high = 0;
};
LastTurnWindow LastTurnWindowOf(const WinTable::Data& d, int second, int first);
double SecondSeatLastTurnChance(const WinTable::Data& d, int second, int first);

// The chance that a last turn ending at the first chance lands within `room` units.
double LastTurnEndingAtOnce(int dice, int room);

// Seat 0 past the goal in its turn, seat 1 at `second`: the chance that seat 0
// wins when it ends at the first chance, counting only the endings that score:
// with the fewest points when the lowest score wins, the most when the highest does.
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
    int Minimum() const { return minimum; }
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
    int minimum = 0;
    int end = 0;
    std::array<double, DiceCount + 1> scoring{}; // ChanceToScoreEndingAtOnce by dice
};

// Seat 1's last turn, for TurnValues.
class LastTurnEnds {
  public:
    LastTurnEnds(LastTurnWindow window, int minimum)
        : low(window.low), high(window.high), minimum(minimum) {}
    double Failed() const { return 0; }
    int Minimum() const { return minimum; }
    double Scored(int total) const { return total >= low && total <= high ? 1 : 0; }
    int TableEnd() const { return low; }
    double Beyond(int dice, int banked) const { return LastTurnEndingAtOnce(dice, high - banked); }

  private:
    int low;
    int high;
    int minimum;
};

// The lastTurn table of the game of `d`'s rules.
std::vector<double> SolveLastTurns(const WinTable::Data& d);

// A solve's tables before its sweeps: seat 1's last turns and seat 0's chances
// past the goal. Nothing when cancelled.
std::unique_ptr<WinTable::Data> StartSolve(const Rules& rules, int stepwisePastGoal,
                                           SolveProgress& progress);

// ComputeWinTable with the table's every figure: the same for any `set` the
// processor can run. The rules may have any goal and minimums in units of 50.
std::unique_ptr<WinTable> SolveWinGame(const Rules& rules, const SolveOptions& options,
                                       int stepwisePastGoal = 0,
                                       LaneInstructions set = LaneInstructions::Best);

// Marks the cache's table at `path` as just used, for the cache to keep it longest.
void MarkCachedTableUsed(const std::filesystem::path& path);

// The win policy's values of the current turn of `game`, or nothing when the game is
// not one of two seats the table covers.
// The table's rules must be the game's.
std::unique_ptr<TurnEvaluator> WinEvaluatorFor(const GameState& game, const Rules& rules,
                                               const WinTable& table);
