// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The two-seat solve. The whole game (goal 200 units, 10000 points) on 1, 2 and
// 15 threads, with the processor seconds it took (user and system, every thread):
//   rollamo_bench --benchmark_filter=BM_SolveWinGame --benchmark_counters_tabular=true
// the game of each of a table of house rules on one thread, with the processor
// seconds, the peak memory of the run so far and the figures of the solved game
// (run each alone for its own peak, e.g. --benchmark_filter=BM_SolveHouseRules/3/):
//   rollamo_bench --benchmark_filter=BM_SolveHouseRules --benchmark_counters_tabular=true
// and the plain solver against it on a smaller game:
//   rollamo_bench --benchmark_filter=BM_PlainAgainstLaneSolver

#include "ReferenceWinSolver.h"
#include "Strategy.h"
#include "WinModel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>

#include <sys/resource.h>

namespace {
constexpr double KibPerMib = 1024;
constexpr int SmallerGame = 40;

struct HouseRules {
    const char* name;
    Rules rules;
};

Rules with(void (*change)(Rules&)) {
    Rules r;
    change(r);
    return r;
}

// The rule sets measured, the game's own first; each changes one rule, the last
// ones the costliest of their kind.
const std::array<HouseRules, 12> houseRules{{
    {"defaults", DefaultRules},
    {"goal=2000", with([](Rules& r) { r.Goal = 2000; })},
    {"goal=5000", with([](Rules& r) { r.Goal = 5000; })},
    {"goal=20000", with([](Rules& r) { r.Goal = 20000; })},
    {"bank=50", with([](Rules& r) { r.BankMinimum = 50; })},
    {"bank=1000", with([](Rules& r) { r.BankMinimum = 1000; })},
    {"entry=1000", with([](Rules& r) { r.EntryMinimum = 1000; })},
    {"penalty=3x500", with([](Rules& r) {
         r.PenaltyTurns = 3;
         r.PenaltyPoints = 500;
     })},
    {"penalty=none", with([](Rules& r) { r.PenaltyTurns = 0; })},
    {"penalty=9x5000", with([](Rules& r) {
         r.PenaltyTurns = 9;
         r.PenaltyPoints = 5000;
     })},
    {"winner=highest", with([](Rules& r) { r.Winner = WinnerRule::HighestScore; })},
    // The slowest to settle with the most states: every turn fails more often and
    // each seat counts nine failed turns.
    {"bank=1000,penalty=9x50", with([](Rules& r) {
         r.BankMinimum = 1000;
         r.PenaltyTurns = 9;
         r.PenaltyPoints = 50;
     })},
}};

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
        t = timed([&] { return ComputeWinTable(DefaultRules, options); });
        state.SetIterationTime(t.wall);
    }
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

void BM_SolveHouseRules(benchmark::State& state) {
    const HouseRules& house = houseRules[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(house.name);
    SolveOptions options;
    Timed t;
    for (auto _ : state) {
        t = timed([&] { return ComputeWinTable(house.rules, options); });
        state.SetIterationTime(t.wall);
    }
    state.counters["cpu_s"] = t.processor;
    state.counters["peak_MiB"] = peakMemoryMib();
    state.counters["sweeps"] = t.table->Report().sweeps;
    state.counters["fresh_turn"] = FreshTurnExpectedPoints(house.rules);
    state.counters["seat0"] = t.table->FirstSeatWinChance();
}
BENCHMARK(BM_SolveHouseRules)
    ->DenseRange(0, static_cast<int>(houseRules.size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

// Both solvers on the same smaller game, one after the other in one run.
void BM_PlainAgainstLaneSolver(benchmark::State& state) {
    SolveOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    Timed plain, lanes;
    for (auto _ : state) {
        plain = timed([&] { return ReferenceSolveWinGame(GoalRules(SmallerGame), options); });
        lanes = timed([&] { return SolveWinGame(GoalRules(SmallerGame), options); });
        state.SetIterationTime(plain.wall + lanes.wall);
    }
    state.counters["plain_cpu_s"] = plain.processor;
    state.counters["lanes_cpu_s"] = lanes.processor;
    state.counters["cpu_ratio"] = plain.processor / lanes.processor;
    state.counters["wall_ratio"] = plain.wall / lanes.wall;
}
BENCHMARK(BM_PlainAgainstLaneSolver)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

void BM_PointsPolicyAdvice(benchmark::State& state) {
    GameState game;
    game.PlayerKind = {Computer, Computer, Computer, NoPlayer};
    game.GameRunning = 1;
    game.DieFace = {1, 5, 3, 3, 6};
    game.DieState.fill(OnTable);
    game.TurnTotal = 300;
    for (auto _ : state)
        benchmark::DoNotOptimize(Advise(game, DefaultRules, nullptr));
}
BENCHMARK(BM_PointsPolicyAdvice);
} // namespace
