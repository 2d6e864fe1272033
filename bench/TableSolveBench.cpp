// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// From the hint's start of the table job to the game hearing of its end, with
// a table at hand in the cache: what the player waits for the win policy's
// advice after Ctrl+H.

#include "SavedTable.h"
#include "TableSolve.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {
void BM_TableAtHandReachesTheGame(benchmark::State& state) {
    const SavedTable& saved = savedTable();
    for (auto _ : state) {
        TableSolve solve(nullptr, saved.folder / "not-installed.bin", saved.file);
        QEventLoop loop;
        QObject::connect(&solve, &TableSolve::finished, &loop, &QEventLoop::quit);
        solve.Start(DefaultRules);
        loop.exec();
        if (!solve.Table()) state.SkipWithError("the table was not read");
    }
}
BENCHMARK(BM_TableAtHandReachesTheGame)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
