// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"
#include "TurnModel.h"
#include "UnitRules.h"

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
    explicit Data(const Rules& rules) : rules(rules), units(rules), goal(units.goal) {}

    Rules rules; // the rules the table is solved for
    UnitRules units;
    int goal; // units a seat needs at the end of a round to win
    // How many units past what a turn needs its positions are still worked out
    // throw by throw before the closed form takes over; 0 is exact, more only
    // checks that it is.
    int stepwisePastGoal = 0;

    // The chance that the seat on turn wins, at the start of its turn, while no
    // seat has reached the goal: [seat][StateIndex(...)].
    std::array<std::vector<double>, 2> turnStart;

    // Seat 1's last turn, after seat 0 ended its turn at the goal or above: the
    // chance that the turn banks from `low` to `high` units, both included, for
    // low from the bank minimum to LastTurnLows(): [(low - bank) * WindowCount() + high].
    // When the highest score wins there is no `high`: [low - bank], the chance to
    // bank `low` or more, nothing for a low past HighestWindow().
    std::vector<double> lastTurn;

    SolveReport report;

    // Tells tables apart for the caches of their users; set when a WinTable takes the data.
    std::uint64_t id = 0;

    // Seat 0's chances once past the goal in its turn, for seat 1's score; each made when
    // first asked for, on any thread.
    const FirstSeatPastGoal& PastGoal(int second) const;

    std::size_t StateCount() const {
        const std::size_t misses = static_cast<std::size_t>(units.misses);
        return static_cast<std::size_t>(goal) * goal * misses * misses;
    }
    std::size_t StateIndex(int s0, int s1, int m0, int m1) const {
        const std::size_t misses = static_cast<std::size_t>(units.misses);
        return ((static_cast<std::size_t>(s0) * goal + s1) * misses + (m0 - 1)) * misses + (m1 - 1);
    }

    // Units past what it needs that seat 0's turn is worked out throw by throw. When
    // the highest score wins, a turn past the goal may go on for more; from
    // HighestWinsStepwise past it on it ends at the first chance with the most.
    int PastGoalStepwise() const {
        return stepwisePastGoal + (units.highestWins ? HighestWinsStepwise : 0);
    }
    // The most seat 0's turn banks before the closed form takes over, and a throw.
    int PastGoalTop() const {
        return std::max(goal + units.bank, units.entry + 1) + PastGoalStepwise() +
               MostUnitsOfAThrow;
    }
    // The highest `high` kept: beyond anything a turn of seat 0 can end on. When the
    // highest score wins, the highest `low` kept, beyond all seat 0's turns reach.
    int HighestWindow() const {
        if (units.highestWins) return PastGoalTop() + MostUnitsOfAThrow + 2 * WindowMargin;
        return PastGoalTop() + WindowMargin;
    }
    std::size_t WindowCount() const {
        return units.highestWins ? 1 : static_cast<std::size_t>(HighestWindow()) + 1;
    }
    // The highest `low` of seat 1's last turn in the table.
    int LastTurnLows() const {
        return units.highestWins ? HighestWindow() : std::max(goal, units.HighestMinimum());
    }
    std::size_t LastTurnCount() const {
        return static_cast<std::size_t>(LastTurnLows() - units.bank + 1) * WindowCount();
    }

    // A turn of seat 0 ends at most a forced throw and an end beyond PastGoalTop().
    static constexpr int WindowMargin = 57;
    static constexpr int HighestWinsStepwise = 100;

  private:
    struct PastGoalSlot {
        std::once_flag made;
        std::unique_ptr<FirstSeatPastGoal> chances;
    };
    mutable std::once_flag pastGoalSlotsMade;
    mutable std::unique_ptr<PastGoalSlot[]> pastGoal; // by seat 1's score
};
