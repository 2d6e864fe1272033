// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The two-seat solve. The whole game (goal 200 units, 10000 points) on 1, 2 and
// 15 threads, with the processor seconds it took (user and system, every thread):
//   rollamo_bench --benchmark_filter=BM_SolveWinGame --benchmark_counters_tabular=true
// and the plain solver against it on a smaller game:
//   rollamo_bench --benchmark_filter=BM_PlainAgainstLaneSolver

#include "ReferenceWinSolver.h"
#include "Strategy.h"
#include "WinModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include <sys/resource.h>

namespace {
// Times the solvers of the two-seat game and a single call for advice. timed() runs one solve and
// returns its wall time, processor time and table; the solve benchmarks hand the wall time to the
// library as manual time and publish further figures as counters. Processor time adds up over the
// threads, so with several at work it can exceed the wall time.
constexpr double KibPerMib = 1024;
constexpr int WholeGame = WinningPoints / PointsUnit;
constexpr int SmallerGame = 40;

// The process's high-water mark, which never falls: it covers everything run before this call, not
// the last solve alone. Linux gives ru_maxrss in KiB, so 2048 becomes 2 MiB.
double peakMemoryMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KibPerMib;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timed {
    double processor = 0; // seconds of every thread
    double wall = 0;
    std::unique_ptr<WinTable> table;
};

// The processor time is read outside the span of the wall clock, so that reading it does not count
// as wall time. The table goes back to the caller, so freeing it is not timed either.
Timed timed(const std::function<std::unique_ptr<WinTable>()>& solve) {
    Timed t;
    const double processor = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    t.table = solve();
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.processor = processorSeconds() - processor;
    return t;
}

void BM_SolveWinGame(benchmark::State& state) {
    SolveOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    Timed t;
    for (auto _ : state) {
        t = timed([&] { return ComputeWinTable(options); });
        state.SetIterationTime(t.wall);
    }
    // The counters describe the last solve, which at Iterations(1) is the only one.
    state.counters["cpu_s"] = t.processor;
    state.counters["sweeps"] = t.table->Report().sweeps;
    state.counters["seat0"] = t.table->FirstSeatWinChance();
    state.counters["peak_MiB"] = peakMemoryMib();
}
BENCHMARK(BM_SolveWinGame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

// Both solvers on the same smaller game, one after the other in one run.
void BM_PlainAgainstLaneSolver(benchmark::State& state) {
    SolveOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    Timed plain, lanes;
    for (auto _ : state) {
        plain = timed([&] { return ReferenceSolveWinGame(SmallerGame, options); });
        lanes = timed([&] { return SolveWinGame(SmallerGame, options); });
        state.SetIterationTime(plain.wall + lanes.wall);
    }
    state.counters["plain_cpu_s"] = plain.processor;
    state.counters["lanes_cpu_s"] = lanes.processor;
    // Above 1 the lane solver is the cheaper one: 6 s against 2 s gives 3.
    state.counters["cpu_ratio"] = plain.processor / lanes.processor;
    state.counters["wall_ratio"] = plain.wall / lanes.wall;
}
BENCHMARK(BM_PlainAgainstLaneSolver)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

// Asks about the same position each time: three computer seats, all five dice on the table and 300
// points in the turn.
void BM_PointsPolicyAdvice(benchmark::State& state) {
    GameState game;
    game.PlayerKind = {Computer, Computer, Computer, NoPlayer};
    game.GameRunning = 1;
    game.DieFace = {1, 5, 3, 3, 6};
    game.DieState.fill(OnTable);
    game.TurnTotal = 300;
    for (auto _ : state)
        benchmark::DoNotOptimize(Advise(game, nullptr));
}
BENCHMARK(BM_PointsPolicyAdvice);
} // namespace
