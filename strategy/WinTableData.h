// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"
#include "TurnModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class FirstSeatPastGoal;

// Scores and misses are in units of 50 points here, seat 0 being the seat that
// plays first in every round.
struct WinTable::Data {
    int goal = 0; // units a seat needs at the end of a round to win
    // How many units past what a turn needs its positions are still worked out
    // throw by throw before the closed form takes over; 0 is exact, more only
    // checks that it is.
    int stepwisePastGoal = 0;

    // The chance that the seat on turn wins, at the start of its turn, while no
    // seat has reached the goal: [seat][StateIndex(...)].
    std::array<std::vector<double>, 2> turnStart;

    // Seat 1's last turn, after seat 0 ended its turn at the goal or above: the
    // chance that the turn banks from `low` to `high` units, both included, for
    // low from the minimum turn to the goal: [(low - minimum) * WindowCount() + high].
    std::vector<double> lastTurn;

    SolveReport report;

    // Tells tables apart for the caches of their users; set when a WinTable takes the data.
    std::uint64_t id = 0;

    // Seat 0's chances once past the goal in its turn, for seat 1's score; each made when
    // first asked for, on any thread.
    const FirstSeatPastGoal& PastGoal(int second) const;

    std::size_t StateCount() const {
        return static_cast<std::size_t>(goal) * goal * MissesBeforePenalty * MissesBeforePenalty;
    }
    std::size_t StateIndex(int s0, int s1, int m0, int m1) const {
        return ((static_cast<std::size_t>(s0) * goal + s1) * MissesBeforePenalty + (m0 - 1)) *
                   MissesBeforePenalty +
               (m1 - 1);
    }
    // The highest `high` kept: beyond anything a turn of seat 0 can end on.
    int HighestWindow() const { return goal + stepwisePastGoal + MostUnitsOfAThrow + WindowMargin; }
    std::size_t WindowCount() const { return static_cast<std::size_t>(HighestWindow()) + 1; }
    std::size_t LastTurnCount() const {
        return static_cast<std::size_t>(goal - MinimumTurnUnits + 1) * WindowCount();
    }

    // A turn of seat 0 ends at most a throw and a few forced throws beyond the goal.
    static constexpr int WindowMargin = 64;

  private:
    struct PastGoalSlot {
        std::once_flag made;
        std::unique_ptr<FirstSeatPastGoal> chances;
    };
    mutable std::once_flag pastGoalSlotsMade;
    mutable std::unique_ptr<PastGoalSlot[]> pastGoal; // by seat 1's score
};
