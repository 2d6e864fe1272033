// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndAtOnce.h"
#include "LaneKernel.h"
#include "SolveProgress.h"
#include "WinModel.h"
#include "WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

// Value iteration over the starts of turns (Gauss-Seidel). A row is seat 0's
// score and misses; its lanes are seat 1's. Seat 0's turns from a row reach
// only rows of higher scores, or the row with one miss fewer; seat 1's turns
// from a row stay in it. So rows go from seat 0's highest score down, fewer
// misses first, seat 0's turns of a row before seat 1's: each reads new values
// except where seat 0's penalty leads to a lower score, which waits for the
// next sweep. A scoring turn banks at least the minimum, so rows that close
// to each other never read one another and go through together; within a row
// the blocks of lanes are shared out between the threads, and the result does
// not depend on their number.

namespace {
// A first guess close to the solution saves a sweep: the seat that needs fewer
// points is the likelier to win.
double startingChance(int goal, int own, int other) {
    const double needs = goal - own, otherNeeds = goal - other;
    return otherNeeds * otherNeeds / (needs * needs + otherNeeds * otherNeeds);
}

// Seat 0 past the goal, for every score of seat 1: what ending there and
// throwing on from there are worth.
class PastGoalLanes {
  public:
    explicit PastGoalLanes(const WinTable::Data& d) : goal(d.goal) {
        // Seat 1's window stops growing there for every score.
        resize(ending, static_cast<std::size_t>(d.HighestWindow() + 1));
        for (std::size_t past = 0; past <= static_cast<std::size_t>(d.HighestWindow()); ++past)
            for (int s = 0; s < goal; ++s)
                ending.values[past * goal + s] =
                    1 - SecondSeatLastTurnChance(d, s, goal + static_cast<int>(past));
        for (int n = 1; n <= DiceCount; ++n) {
            const int steady = d.PastGoal(0).SteadyFrom(n);
            resize(throwing[n], static_cast<std::size_t>(steady - goal + 1));
            for (int units = goal; units <= steady; ++units)
                for (int s = 0; s < goal; ++s)
                    throwing[n].values[static_cast<std::size_t>(units - goal) * goal + s] =
                        d.PastGoal(s).At(n, units);
        }
    }
    // [seat 1's score], seat 0 ending on `units`, the goal or more.
    const double* Ending(int units) const { return at(ending, units); }
    // [seat 1's score], seat 0 about to throw `dice` with `units`, the goal or more.
    const double* Throwing(int dice, int units) const { return at(throwing[dice], units); }

  private:
    struct ByScore {
        std::vector<double> values; // [(units - goal) * goal + score]
        std::size_t rows = 0;
    };
    void resize(ByScore& v, std::size_t rows) const {
        v.values.resize(rows * goal + LaneValuesPadding);
        v.rows = rows;
    }
    const double* at(const ByScore& v, int units) const {
        return v.values.data() + std::min<std::size_t>(units - goal, v.rows - 1) * goal;
    }
    int goal;
    ByScore ending;
    std::array<ByScore, DiceCount + 1> throwing;
};

using RowRanges = std::vector<std::pair<int, int>>;

// The rows from `end` on that a turn worked out below `end` reads, of every
// place whose dice are in `dice`, with rows past `lastRow` read at `lastRow`:
// ascending ranges, both ends included.
RowRanges rowsRead(std::initializer_list<int> dice, int end,
                   const std::array<int, LaneStride>& lastRow) {
    std::vector<std::pair<int, int>> ranges;
    for (const LanePlace& p : LanePlaces()) {
        if (std::ranges::find(dice, p.dice) == dice.end()) continue;
        const int last = lastRow[p.dice];
        const int low = std::min(std::max(p.units, end), last);
        const int high = std::min(p.units + end - 1, last);
        if (low <= high) ranges.emplace_back(low, high);
    }
    std::ranges::sort(ranges);
    std::vector<std::pair<int, int>> merged;
    for (const auto& r : ranges) {
        if (!merged.empty() && r.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    return merged;
}

// What a block of seat 0's turns reads past its end, the same in every sweep.
struct FirstSeatReads {
    std::array<int, LaneStride> lastRow{};
    RowRanges ending;                           // ends, and fewer than five dice
    std::array<RowRanges, LaneStride> throwing; // [dice]
};

struct BlockScratch {
    LaneScratch lanes;
    LaneValues rows;
    alignas(LaneAlignment) std::array<double, BlockLanes> failed{};
    std::array<int, BlockLanes> fromLowest{}; // seat 1 on turn: each lane's score less the lowest
    std::vector<double> ended;                // seat 1 on turn: [score from the block's first]
};

// The chances of both seats in rows of seat 0's score and misses, each row
// holding seat 1's scores and misses, [score * misses + misses left - 1] as in
// the table, in blocks of lanes; the last block's lanes past the last score
// repeat it and are not kept.
class LaneSolve {
  public:
    LaneSolve(const WinTable::Data& d, LaneInstructions set)
        : d(d), u(d.units), set(set), lanesUsed(d.goal * u.misses),
          blocks((lanesUsed + BlockLanes - 1) / BlockLanes),
          rowLanes(static_cast<std::size_t>(blocks) * BlockLanes), pastGoal(d) {
        laneScores.resize(rowLanes);
        for (std::size_t lane = 0; lane < rowLanes; ++lane)
            laneScores[lane] = std::min(static_cast<int>(lane) / u.misses, d.goal - 1);
        for (int seat = 0; seat < 2; ++seat) {
            values[seat].resize(static_cast<std::size_t>(d.goal) * u.misses * rowLanes);
            for (int s0 = 0; s0 < d.goal; ++s0)
                for (int m0 = 1; m0 <= u.misses; ++m0)
                    for (int lane = 0; lane < static_cast<int>(rowLanes); ++lane) {
                        const int s1 = scoreOf(lane);
                        row(seat, s0, m0)[lane] = seat == 0 ? startingChance(d.goal, s0, s1)
                                                            : startingChance(d.goal, s1, s0);
                    }
        }
        for (int n = 1; n <= DiceCount; ++n)
            scoring[n] = ChanceToScoreEndingAtOnce(n);
        firstSeatReads.resize(static_cast<std::size_t>(d.goal) * blocks);
        for (int first = 0; first < d.goal; ++first)
            for (int block = 0; block < blocks; ++block)
                firstSeatReads[static_cast<std::size_t>(first) * blocks + block] =
                    readsOfFirstSeat(first, block);
    }

    int Blocks() const { return blocks; }

    // Works out one block of lanes of the seat on turn in row (first, firstMisses);
    // returns the largest change.
    double Solve(int seat, int first, int firstMisses, int block) {
        thread_local BlockScratch scratch;
        LaneBlock lanes;
        if (seat == 0)
            fillFirstSeat(lanes, scratch, first, firstMisses, block);
        else
            fillSecondSeat(lanes, scratch, first, firstMisses, block);
        SolveLaneBlock(lanes, scratch.lanes, set);
        double* stored =
            row(seat, first, firstMisses) + static_cast<std::size_t>(block) * BlockLanes;
        const double* start = scratch.rows.data() + DiceCount * BlockLanes;
        double change = 0;
        for (int lane = 0; lane < BlockLanes; ++lane) {
            if (block * BlockLanes + lane >= lanesUsed) continue;
            change = std::max(change, std::abs(start[lane] - stored[lane]));
            stored[lane] = start[lane];
        }
        return change;
    }

    // The values as they are, for Extrapolate after the next sweep.
    void Remember() { remembered = values; }
    // Moves every value on by `factor` times its change since Remember.
    void Extrapolate(double factor) {
        for (int seat = 0; seat < 2; ++seat)
            for (std::size_t i = 0; i < values[seat].size(); ++i) {
                const double v = values[seat][i];
                values[seat][i] = std::clamp(v + (v - remembered[seat][i]) * factor, 0.0, 1.0);
            }
    }

    void CopyInto(WinTable::Data& into) const {
        for (int seat = 0; seat < 2; ++seat) {
            into.turnStart[seat].resize(into.StateCount());
            for (int s0 = 0; s0 < d.goal; ++s0)
                for (int m0 = 1; m0 <= u.misses; ++m0)
                    for (int s1 = 0; s1 < d.goal; ++s1)
                        for (int m1 = 1; m1 <= u.misses; ++m1)
                            into.turnStart[seat][d.StateIndex(s0, s1, m0, m1)] =
                                row(seat, s0, m0)[laneOf(s1, m1)];
        }
    }

  private:
    std::size_t laneOf(int second, int secondMisses) const {
        return static_cast<std::size_t>(second) * u.misses +
               static_cast<std::size_t>(secondMisses - 1);
    }
    int scoreOf(int lane) const { return laneScores[static_cast<std::size_t>(lane)]; }
    int missesOf(int lane) const { return lane % u.misses + 1; }
    std::size_t rowStart(int first, int firstMisses) const {
        return (static_cast<std::size_t>(first) * u.misses + (firstMisses - 1)) * rowLanes;
    }
    double* row(int seat, int first, int firstMisses) {
        return values[seat].data() + rowStart(first, firstMisses);
    }
    const double* row(int seat, int first, int firstMisses) const {
        return values[seat].data() + rowStart(first, firstMisses);
    }
    int turnEnd(int seat, int own) const {
        return std::max(d.goal - own, u.MinimumAt(own)) +
               (seat == 0 ? d.PastGoalStepwise() : d.stepwisePastGoal);
    }
    static double& at(BlockScratch& s, int banked, int dice, int lane) {
        return s.rows[(static_cast<std::size_t>(banked) * LaneStride + dice) * BlockLanes + lane];
    }
    // Only ever grows: the blocks of seat 1 need fewer rows, and clearing the rest
    // again for the next block of seat 0 would cost more than its turn.
    static void reserve(BlockScratch& s, const LaneBlock& lanes) {
        const int last = *std::ranges::max_element(lanes.lastRow);
        const std::size_t size = static_cast<std::size_t>(last + 1) * LaneStride * BlockLanes;
        if (s.rows.size() < size) s.rows.resize(size);
    }
    // byScore[seat 1's score] for each lane of the block.
    LaneValuesOf byScore(const double* values, int block) const {
        return {values, laneScores.data() + static_cast<std::size_t>(block) * BlockLanes};
    }

    FirstSeatReads readsOfFirstSeat(int first, int block) const {
        FirstSeatReads reads;
        const int end = turnEnd(0, first);
        const FirstSeatPastGoal& steady = d.PastGoal(0);
        reads.lastRow[0] =
            std::max(end, d.HighestWindow() + 1 + scoreOf((block + 1) * BlockLanes - 1) - first);
        for (int n = 1; n <= DiceCount; ++n)
            reads.lastRow[n] = std::max(end, steady.SteadyFrom(n) - first);
        // Ending now is part of what fewer than five dice are worth.
        for (int n = 1; n < DiceCount; ++n)
            reads.lastRow[n] = std::max(reads.lastRow[n], reads.lastRow[0]);
        // Also where fewer than five dice are thrown beyond the end, as they may end too.
        reads.ending = rowsRead({0, 1, 2, 3, 4}, end, reads.lastRow);
        for (int n = 1; n <= DiceCount; ++n)
            reads.throwing[n] = rowsRead({n}, end, reads.lastRow);
        return reads;
    }

    // Seat 0 on turn: every lane has the same turn, only seat 1 differs.
    void fillFirstSeat(LaneBlock& lanes, BlockScratch& s, int first, int firstMisses, int block) {
        const int end = turnEnd(0, first);
        const int minimum = u.MinimumAt(first);
        lanes.end.fill(end);
        const SeatAfterFailure after = u.FailedTurn(first, firstMisses);
        const double* failedRow =
            row(1, after.score, after.misses) + static_cast<std::size_t>(block) * BlockLanes;
        for (int lane = 0; lane < BlockLanes; ++lane)
            s.failed[lane] = 1 - failedRow[lane];
        const FirstSeatReads& reads =
            firstSeatReads[static_cast<std::size_t>(first) * blocks + block];
        lanes.lastRow = reads.lastRow;
        reserve(s, lanes);

        auto ending = [&](int total, double* to) {
            const int reached = first + total;
            if (total < minimum) {
                for (int lane = 0; lane < BlockLanes; ++lane)
                    to[lane] = s.failed[lane];
            } else if (reached < d.goal) {
                const double* next =
                    row(1, reached, u.misses) + static_cast<std::size_t>(block) * BlockLanes;
                for (int lane = 0; lane < BlockLanes; ++lane)
                    to[lane] = std::max(s.failed[lane], 1 - next[lane]);
            } else {
                BetterOfEach(to, s.failed.data(), byScore(pastGoal.Ending(reached), block), set);
            }
        };
        for (int total = 0; total < end; ++total)
            ending(total, &at(s, total, 0, 0));
        for (const auto& [from, to] : reads.ending)
            for (int total = from; total <= to; ++total)
                ending(total, &at(s, total, 0, 0));
        for (int n = 1; n <= DiceCount; ++n) {
            const double failing = 1 - scoring[n];
            for (const auto& [from, to] : reads.throwing[n]) {
                for (int banked = from; banked <= to; ++banked) {
                    ThrowOrEnd(&at(s, banked, n, 0),
                               byScore(pastGoal.Throwing(n, first + banked), block), failing,
                               s.failed.data(), n < DiceCount ? &at(s, banked, 0, 0) : nullptr,
                               set);
                }
            }
        }
        lanes.rows = s.rows.data();
        lanes.failed = s.failed.data();
    }

    // Seat 1 on turn in a row of seat 0: the lanes' turns differ in their ends only.
    void fillSecondSeat(LaneBlock& lanes, BlockScratch& s, int first, int firstMisses, int block) {
        const double* firstSeat = row(0, first, firstMisses);
        const int firstLane = block * BlockLanes;
        std::array<int, BlockLanes> minimum{};
        int mostMinimum = 0;
        int last = 0;
        for (int lane = 0; lane < BlockLanes; ++lane) {
            const int own = scoreOf(firstLane + lane);
            const SeatAfterFailure after = u.FailedTurn(own, missesOf(firstLane + lane));
            s.failed[lane] = 1 - firstSeat[laneOf(after.score, after.misses)];
            lanes.end[lane] = turnEnd(1, own);
            minimum[lane] = u.MinimumAt(own);
            mostMinimum = std::max(mostMinimum, minimum[lane]);
            last = std::max(last, lanes.end[lane]);
        }
        // From its end on a lane's turn is worth the same however far it goes.
        lanes.lastRow.fill(last);
        reserve(s, lanes);
        // What ending on each score from the block's first on is worth, once for all
        // the lanes that reach it.
        const int lowest = scoreOf(firstLane);
        const int scores = scoreOf(firstLane + BlockLanes - 1) - lowest + 1;
        for (int lane = 0; lane < BlockLanes; ++lane)
            s.fromLowest[lane] = scoreOf(firstLane + lane) - lowest;
        s.ended.resize(static_cast<std::size_t>(last + scores + LaneValuesPadding));
        for (int i = 0; i < static_cast<int>(s.ended.size()); ++i) {
            const int reached = lowest + i;
            s.ended[i] = reached < d.goal ? 1 - firstSeat[laneOf(reached, u.misses)] : 1;
        }
        for (int total = 0; total <= last; ++total) {
            double* to = &at(s, total, 0, 0);
            BetterOfEach(to, s.failed.data(), {s.ended.data() + total, s.fromLowest.data()}, set);
            if (total >= mostMinimum) continue;
            for (int lane = 0; lane < BlockLanes; ++lane)
                if (total < minimum[lane]) to[lane] = s.failed[lane];
        }
        for (int n = 1; n <= DiceCount; ++n) {
            std::array<double, BlockLanes> thrown;
            for (int lane = 0; lane < BlockLanes; ++lane)
                thrown[lane] = scoring[n] + (1 - scoring[n]) * s.failed[lane];
            for (int banked = *std::ranges::min_element(lanes.end); banked <= last; ++banked) {
                double* to = &at(s, banked, n, 0);
                const double* ending = &at(s, banked, 0, 0);
                for (int lane = 0; lane < BlockLanes; ++lane) {
                    if (banked < lanes.end[lane]) continue;
                    to[lane] = n < DiceCount ? std::max(thrown[lane], ending[lane]) : thrown[lane];
                }
            }
        }
        lanes.rows = s.rows.data();
        lanes.failed = s.failed.data();
    }

    const WinTable::Data& d;
    const UnitRules& u;
    LaneInstructions set;
    int lanesUsed; // of a row
    int blocks;
    std::size_t rowLanes;
    std::vector<int> laneScores; // seat 1's score of each lane of a row
    // [seat][(first * misses + firstMisses - 1) * rowLanes + lane]
    std::array<LaneValues, 2> values;
    std::array<LaneValues, 2> remembered; // only when the changes shrink slowly
    PastGoalLanes pastGoal;
    std::vector<FirstSeatReads> firstSeatReads; // [first * blocks + block]
    std::array<double, DiceCount + 1> scoring{};
};
// Where the changes shrink slowly (a high bank minimum, a small penalty), each
// sweep taking off only part of what is left, the sweeps go on from where the
// changes lead once they shrink at a steady rate: the values then go as far as
// the rest of the sweeps would take them. The game's own rules converge fast
// and never come here.
class SlowChanges {
  public:
    void AfterSweep(LaneSolve& solve, double change, double previous) {
        ++sincePlain;
        const double rate = previous > 0 ? change / previous : 1;
        const bool steady = std::abs(rate - lastRate) < SteadyRate * rate;
        lastRate = rate;
        if (rate < SlowRate || rate >= 1) {
            remembered = false;
            return;
        }
        // Not close to the end: moved on, the values need two more sweeps to stop.
        if (remembered && steady && sincePlain >= SweepsBetween && change >= SolveTolerance) {
            solve.Extrapolate(rate / (1 - rate));
            sincePlain = 0;
        }
        solve.Remember();
        remembered = true;
    }
    bool MayStop() const { return sincePlain >= SweepsBetween; }

  private:
    static constexpr double SlowRate = 0.3;
    static constexpr double SteadyRate = 0.2;
    // Sweeps after the values moved on: the first measures nothing of the rate, the
    // second does.
    static constexpr int SweepsBetween = 2;
    double lastRate = 0;
    int sincePlain = SweepsBetween;
    bool remembered = false;
};
} // namespace

std::unique_ptr<WinTable::Data> StartSolve(const Rules& rules, int stepwisePastGoal,
                                           SolveProgress& progress) {
    auto d = std::make_unique<WinTable::Data>(rules);
    d->stepwisePastGoal = stepwisePastGoal;
    d->lastTurn = SolveLastTurns(*d);
    progress.Report(LastTurnsShare);
    if (progress.Cancelled()) return nullptr;
    d->PastGoal(0);
    progress.Report(LastTurnsShare + PastGoalShare);
    if (progress.Cancelled()) return nullptr;
    return d;
}

std::unique_ptr<WinTable> SolveWinGame(const Rules& rules, const SolveOptions& options,
                                       int stepwisePastGoal, LaneInstructions set) {
    SolveProgress progress(options);
    std::unique_ptr<WinTable::Data> d = StartSolve(rules, stepwisePastGoal, progress);
    if (!d) return nullptr;
    WorkerPool pool(std::max(options.threads, 1U));

    LaneSolve solve(*d, set);
    const int goal = d->goal;
    const int misses = d->units.misses;
    // A scoring turn banks at least the bank minimum: rows that close never read each other.
    const int rowsTogether = std::max(d->units.bank, 1);
    const int blocks = solve.Blocks();
    const int stepsPerSweep = (goal + rowsTogether - 1) / rowsTogether * misses;
    double previous = 0;
    double sweepsDone = 0; // the sweeps' part of the bar
    int sweeps = 0;
    double change = std::numeric_limits<double>::infinity();
    SlowChanges slow;
    while (!(slow.MayStop() && SolveConverged(change, previous)) && sweeps < MostSweeps) {
        change = 0;
        int stepsDone = 0;
        for (int top = goal - 1; top >= 0; top -= rowsTogether) {
            const int rows = std::min(rowsTogether, top + 1);
            for (int m = 1; m <= misses; ++m) {
                for (int seat = 0; seat < 2; ++seat) {
                    std::vector<double> jobChange(static_cast<std::size_t>(rows) * blocks, 0.0);
                    pool.Run(jobChange.size(), [&](std::size_t job) {
                        if (progress.Cancelled()) return;
                        const int first = top - static_cast<int>(job) / blocks;
                        jobChange[job] =
                            solve.Solve(seat, first, m, static_cast<int>(job) % blocks);
                    });
                    if (progress.Cancelled()) return nullptr;
                    for (const double c : jobChange)
                        change = std::max(change, c);
                }
                ++stepsDone;
                // Each step takes its share of what is left by the steps still expected,
                // so that a better guess of the sweeps never makes the bar jump.
                const double sweepsExpected =
                    ExpectedSweeps(sweeps, d->report.lastChange, previous);
                const double done = sweeps + static_cast<double>(stepsDone) / stepsPerSweep;
                const double stepsLeft = std::max((sweepsExpected - done) * stepsPerSweep, 1.0);
                sweepsDone += (1 - sweepsDone) / stepsLeft;
                progress.Report(LastTurnsShare + PastGoalShare +
                                (1 - LastTurnsShare - PastGoalShare) * sweepsDone);
            }
        }
        ++sweeps;
        previous = d->report.lastChange;
        d->report.lastChange = change;
        slow.AfterSweep(solve, change, previous);
    }
    solve.CopyInto(*d);
    d->report.sweeps = sweeps;
    d->report.states = 2 * d->StateCount();
    progress.Report(1);
    return std::make_unique<WinTable>(std::move(d));
}

std::unique_ptr<WinTable> ComputeWinTable(const Rules& rules, const SolveOptions& options) {
    return SolveWinGame(rules, options);
}
