// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game's rules as the strategy counts: in units of 50 points, every score the
// game can make being a multiple of 50.

#include "Rules.h"

#include <algorithm>
#include <cstdint>

constexpr std::int32_t PointsUnit = 50;

struct SeatAfterFailure {
    int score = 0;
    int misses = 0;
};

struct UnitRules {
    constexpr explicit UnitRules(const Rules& r)
        : goal(r.Goal / PointsUnit), bank(r.BankMinimum / PointsUnit),
          entry(r.EntryMinimum / PointsUnit), misses(r.PenaltyTurns > 0 ? r.PenaltyTurns : 1),
          penalty(r.PenaltyTurns > 0 ? r.PenaltyPoints / PointsUnit : 0),
          highestWins(r.Winner == WinnerRule::HighestScore) {}

    int goal;
    int bank;
    int entry; // 0: no entry rule
    // Counts of failed turns left before the penalty; 1 without a penalty, when the
    // count makes no difference.
    int misses;
    int penalty;
    bool highestWins;

    // What a turn must bank to score, from a seat's score.
    constexpr int MinimumAt(int score) const { return score == 0 ? std::max(bank, entry) : bank; }
    // The most a turn from any score needs.
    constexpr int HighestMinimum() const { return std::max(bank, entry); }

    // The seat's score and count after a failed turn: the penalty on the last
    // miss, never below 0.
    constexpr SeatAfterFailure FailedTurn(int score, int missesLeft) const {
        if (missesLeft > 1) return {score, missesLeft - 1};
        return {score > penalty ? score - penalty : 0, misses};
    }
};
