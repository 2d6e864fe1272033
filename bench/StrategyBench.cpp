// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The two-seat solve. The whole game (goal 200 units, 10000 points) takes
// minutes; run it alone with
//   rollamo_bench --benchmark_filter=BM_SolveWinGame/200 --benchmark_counters_tabular=true
// and give the threads as the second argument (15 for a 15-core machine).

#include "Strategy.h"
#include "WinModel.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {
constexpr double KibPerMib = 1024;

double peakMemoryMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KibPerMib;
}

void BM_SolveWinGame(benchmark::State& state) {
    const int goal = static_cast<int>(state.range(0));
    SolveOptions options;
    options.threads = static_cast<unsigned>(state.range(1));
    std::unique_ptr<WinTable> table;
    for (auto _ : state)
        table = SolveWinGame(goal, options);
    state.counters["states"] = static_cast<double>(table->Report().states);
    state.counters["sweeps"] = table->Report().sweeps;
    state.counters["seat0"] = table->FirstSeatWinChance();
    state.counters["peak_MiB"] = peakMemoryMib();
}
BENCHMARK(BM_SolveWinGame)
    ->Args({40, 15})
    ->Args({200, 15})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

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
