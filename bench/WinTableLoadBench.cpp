// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Loading the two-seat table of the whole game (goal 200 units) from a warm
// file, and making what the win policy makes on first use. The table's values
// do not change the cost, so it is one of made-up chances rather than a solve
// of many minutes.

#include "Strategy.h"
#include "WinModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
constexpr double SomeChance = 0.5;

struct SavedTable {
    std::filesystem::path folder;
    std::filesystem::path file;
    std::unique_ptr<WinTable> table;

    SavedTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rollamo-bench-XXXXXX");
        folder = mkdtemp(pattern.data());
        file = folder / "win-table.bin";
        auto d = std::make_unique<WinTable::Data>(DefaultRules);
        for (auto& values : d->turnStart)
            values.assign(d->StateCount(), SomeChance);
        d->lastTurn.assign(d->LastTurnCount(), SomeChance);
        table = std::make_unique<WinTable>(std::move(d));
        std::string error;
        if (!SaveWinTable(*table, file, error)) std::abort();
    }
    ~SavedTable() { std::filesystem::remove_all(folder); }
};

const SavedTable& savedTable() {
    static const SavedTable saved;
    return saved;
}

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
