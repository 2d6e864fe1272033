// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceWinSolver.h"

#include "SolveProgress.h"
#include "WinModel.h"
#include "WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The solver as it was before the turn starts went through the solve in lanes:
// one turn start at a time, scalar, kept as the plain reference the lane solver
// is checked and timed against.
//
// Value iteration over the starts of turns. Only a failed turn leads back to
// as many points or fewer, so each sweep takes the score sums from the highest
// down (Gauss-Seidel): a position then reads the new values of every position
// its scoring turns lead to, and only the failures' ways back wait for the next
// sweep. Positions of one score sum never read each other, so they are shared
// out between the threads and the result does not depend on their number.

namespace {
double turnStartValue(const WinTable::Data& d, const FirstSeatPastGoal* pastGoal, int seat,
                      std::array<int, 2> scores, std::array<int, 2> misses, TurnValues& scratch) {
    const TurnEnds ends(d, pastGoal, seat, scores, misses);
    scratch.Solve(ends);
    return scratch.BeforeThrow(ends, DiceCount, 0);
}

constexpr double StartingChance = 0.5;

struct Block {
    int first = 0;
    int second = 0;
};

} // namespace

std::unique_ptr<WinTable> ReferenceSolveWinGame(const Rules& rules, const SolveOptions& options,
                                                int stepwisePastGoal) {
    SolveProgress progress(options);
    std::unique_ptr<WinTable::Data> d = StartSolve(rules, stepwisePastGoal, progress);
    if (!d) return nullptr;
    const int goal = d->goal;
    const int most = d->units.misses;
    WorkerPool pool(std::max(options.threads, 1U));

    for (auto& values : d->turnStart)
        values.assign(d->StateCount(), StartingChance);

    std::vector<std::vector<Block>> bySum(2 * goal - 1);
    for (int first = 0; first < goal; ++first)
        for (int second = 0; second < goal; ++second)
            bySum[first + second].push_back({first, second});

    double previous = 0;
    int sweeps = 0;
    double change = std::numeric_limits<double>::infinity();
    while (!SolveConverged(change, previous) && sweeps < MostSweeps) {
        change = 0;
        std::size_t sumsDone = 0;
        for (int sum = 2 * goal - 2; sum >= 0; --sum) {
            const std::vector<Block>& blocks = bySum[sum];
            std::vector<double> blockChange(blocks.size(), 0.0);
            pool.Run(blocks.size(), [&](std::size_t b) {
                if (progress.Cancelled()) return;
                const Block block = blocks[b];
                TurnValues values;
                const std::array<int, 2> scores{block.first, block.second};
                // Fewer misses left first: a failed turn leads to one miss fewer.
                for (int misses = 2; misses <= 2 * most; ++misses) {
                    for (int m0 = 1; m0 <= most; ++m0) {
                        const int m1 = misses - m0;
                        if (m1 < 1 || m1 > most) continue;
                        const std::size_t i = d->StateIndex(block.first, block.second, m0, m1);
                        for (int seat = 0; seat < 2; ++seat) {
                            const double value = turnStartValue(*d, &d->PastGoal(block.second),
                                                                seat, scores, {m0, m1}, values);
                            double& stored = d->turnStart[seat][i];
                            blockChange[b] = std::max(blockChange[b], std::abs(value - stored));
                            stored = value;
                        }
                    }
                }
            });
            if (progress.Cancelled()) return nullptr;
            for (const double c : blockChange)
                change = std::max(change, c);
            sumsDone += 1;
            const double sweepsExpected = ExpectedSweeps(sweeps, d->report.lastChange, previous);
            const double done = sweeps + static_cast<double>(sumsDone) / bySum.size();
            progress.Report(LastTurnsShare + PastGoalShare +
                            (1 - LastTurnsShare - PastGoalShare) * done /
                                std::max(sweepsExpected, done + 1));
        }
        ++sweeps;
        previous = d->report.lastChange;
        d->report.lastChange = change;
    }
    d->report.sweeps = sweeps;
    d->report.states = 2 * d->StateCount();
    progress.Report(1);
    return std::make_unique<WinTable>(std::move(d));
}
