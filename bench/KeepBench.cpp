// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the running game costs after each change of the board: the
// text alone, and the whole save (a new file, synced, renamed over the old
// one, the folder synced) in a folder of the machine's temporary files, or
// of ROLLAMO_BENCH_STATE_HOME when set (to measure another disk).

#include "GameKeeper.h"
#include "KeptGameText.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

KeptGame gameInPlay() {
    KeptGame kept;
    kept.game.PlayerNames = {"Ann", "Computer", "Bob", "Computer"};
    kept.game.PlayerKind = {Human, Computer, Human, Computer};
    kept.game.Scores = {4350, 7200, 950, 9800};
    kept.game.RoundCounter = 23;
    kept.game.DieFace = {1, 5, 3, 6, 2};
    kept.game.GameRunning = 1;
    kept.randomState = 0x0123456789ABCDEFULL;
    kept.randomDraws = 4711;
    return kept;
}

void BM_KeptGameText(benchmark::State& state) {
    const KeptGame kept = gameInPlay();
    for (auto _ : state)
        benchmark::DoNotOptimize(KeptGameText(kept));
}
BENCHMARK(BM_KeptGameText);

void BM_KeepGame(benchmark::State& state) {
    const char* chosen = std::getenv("ROLLAMO_BENCH_STATE_HOME");
    std::string pattern = ((chosen != nullptr ? std::filesystem::path(chosen)
                                              : std::filesystem::temp_directory_path()) /
                           "rollamo-bench-XXXXXX")
                              .string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    setenv("XDG_STATE_HOME", root.c_str(), 1);
    {
        GameKeeper keeper;
        KeptGame kept = gameInPlay();
        for (auto _ : state) {
            ++kept.randomDraws;
            if (!keeper.Keep(kept)) state.SkipWithError("the game could not be kept");
        }
    }
    unsetenv("XDG_STATE_HOME");
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_KeepGame)->Unit(benchmark::kMicrosecond);

} // namespace
