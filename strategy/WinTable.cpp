// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"
#include "WorkerPool.h"

#include <algorithm>

#include <atomic>

namespace {
// Gives the chance that the seat on turn wins, taken from solved tables. Scores arrive in points
// and are turned into table units on the way. The past-goal chances can be worked out ahead, one
// job for each score of seat 1, since they are otherwise made on first use.
std::atomic<std::uint64_t> tablesMade{0};
} // namespace

WinTable::WinTable(std::unique_ptr<Data> data) : data(std::move(data)) {
    this->data->id = ++tablesMade;
}
WinTable::~WinTable() = default;

const SolveReport& WinTable::Report() const {
    return data->report;
}

const Rules& WinTable::SolvedRules() const {
    return data->rules;
}

double WinTable::FirstSeatWinChance() const {
    const int misses = data->units.misses;
    return TurnStartWinChance(0, {0, 0}, {misses, misses});
}

double WinTable::TurnStartWinChance(int seat, std::array<std::int32_t, 2> scores,
                                    std::array<std::int32_t, 2> missesLeft) const {
    const Data& d = *data;
    const std::array<int, 2> s{scores[0] / PointsUnit, scores[1] / PointsUnit};
    if (seat == 1 && s[0] >= d.goal) return SecondSeatLastTurnChance(d, s[1], s[0]);
    if (d.rules.PenaltyTurns == 0) missesLeft = {1, 1};
    return d.turnStart[seat][d.StateIndex(s[0], s[1], missesLeft[0], missesLeft[1])];
}

void PrepareWinTable(const WinTable& table, unsigned threads) {
    const WinTable::Data& d = table.Tables();
    WorkerPool pool(std::max(threads, 1U));
    pool.Run(static_cast<std::size_t>(d.goal),
             [&d](std::size_t second) { d.PastGoal(static_cast<int>(second)); });
}
