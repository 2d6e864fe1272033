// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SimGame.h"
#include "SimOptions.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// Figures over many games. Adding games in any order, or merging the figures
// of several threads, gives the same result.
class SummaryStats {
  public:
    void Add(const GameRecord& record);
    void Merge(const SummaryStats& other);

    std::uint64_t Games() const { return games; }
    std::uint64_t Wins(int seat) const { return wins[seat]; }
    double WinShare(int seat) const;
    // The Wilson score interval of the seat's win share at 95 % confidence.
    std::array<double, 2> WinShareInterval(int seat) const;
    double RoundsMean() const;
    double RoundsMedian() const;
    std::int32_t RoundsMax() const { return roundsMax; }
    double WinnerScoreMean() const;
    std::int32_t WinnerScoreMax() const { return winnerScoreMax; }
    double FailedTurnsMean() const;
    std::uint64_t FailedTurnsMax() const { return failedTurnsMax; }

  private:
    std::uint64_t games = 0;
    std::array<std::uint64_t, SeatCount> wins{};
    std::map<std::int32_t, std::uint64_t> gamesByRounds;
    std::uint64_t roundsSum = 0;
    std::int32_t roundsMax = 0;
    std::uint64_t gamesWon = 0;
    std::uint64_t winnerScoreSum = 0;
    std::int32_t winnerScoreMax = 0;
    std::uint64_t failedTurnsSum = 0;
    std::uint64_t failedTurnsMax = 0;
};

// A short table for people to read.
std::string SummaryText(const SummaryStats& stats, const SimOptions& options);

// The same figures as one JSON object on one line.
std::string SummaryJson(const SummaryStats& stats, const SimOptions& options);
