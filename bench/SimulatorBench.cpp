// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator against the random draws it makes. BM_DrawsOnly makes exactly
// as many NextRandom draws as BM_Simulator's games and nothing else, so the
// ratio of their times is what the game around the draws costs.
#include "Random.h"
#include "SimGame.h"
#include "SimRunner.h"

#include <benchmark/benchmark.h>

namespace {
constexpr std::uint32_t FirstSeed = 1;
constexpr std::uint64_t Games = 20'000;

SimOptions twoComputerSeats() {
    SimOptions options;
    options.seed = FirstSeed;
    options.games = Games;
    options.seats = {Computer, Computer, NoPlayer, NoPlayer};
    return options;
}

std::uint64_t drawsOfTheGames() {
    const SimOptions options = twoComputerSeats();
    std::uint64_t draws = 0;
    for (std::uint64_t g = 0; g < options.games; ++g)
        draws += PlayGame(static_cast<std::uint32_t>(options.seed + g), options.seats, false).draws;
    return draws;
}

void BM_DrawsOnly(benchmark::State& state) {
    static const std::uint64_t draws = drawsOfTheGames();
    for (auto _ : state) {
        SeedRandom(FirstSeed);
        for (std::uint64_t d = 0; d < draws; ++d)
            benchmark::DoNotOptimize(NextRandom());
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_DrawsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// What rollamo-sim --games 20000 does, short of writing its lines.
void BM_Simulator(benchmark::State& state) {
    const SimOptions options = twoComputerSeats();
    for (auto _ : state) {
        std::uint64_t bytes = 0;
        RunGames(options, [&bytes](const GameBatch& batch) { bytes += batch.text.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}
// Real time: the games are played on a thread of their own.
BENCHMARK(BM_Simulator)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
