// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Loading the two-seat table of the whole game (goal 200 units) from a warm
// file, and making what the win policy makes on first use. The table's values
// do not change the cost, so it is one of made-up chances rather than a solve
// of many minutes.

#include "SavedTable.h"
#include "Strategy.h"

#include <benchmark/benchmark.h>

namespace {
void BM_LoadWholeWinTable(benchmark::State& state) {
    const SavedTable& saved = savedTable();
    for (auto _ : state) {
        LoadedTable loaded = LoadWinTable(saved.file, DefaultRules);
        if (!loaded.table) state.SkipWithError(loaded.error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadWholeWinTable)->Unit(benchmark::kMillisecond);

// What the game's loading thread does before it hands the table over, with the
// threads as the argument.
void BM_LoadAndPrepareWholeWinTable(benchmark::State& state) {
    const SavedTable& saved = savedTable();
    for (auto _ : state) {
        LoadedTable loaded = LoadWinTable(saved.file, DefaultRules);
        if (!loaded.table) {
            state.SkipWithError(loaded.error.c_str());
            break;
        }
        PrepareWinTable(*loaded.table, static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadAndPrepareWholeWinTable)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
