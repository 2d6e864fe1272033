// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the scoring, the dice scatter and whole games of computer seats
// (their items per second are games per second).
#include "DicePlaces.h"
#include "GameState.h"
#include "Random.h"
#include "Scoring.h"
#include "SimGame.h"

#include <benchmark/benchmark.h>

namespace {
void BM_ScoreAsideDice(benchmark::State& state) {
    Game = GameState{};
    // Four dice aside: a four of a kind with the one beside it left out.
    Game.DieFace = {3, 3, 1, 3, 3};
    Game.AsideSlots = {0, 1, EmptySlot, 3, 4};
    for (auto _ : state) {
        ScoreAsideDice();
        benchmark::DoNotOptimize(Game.SelectionPoints);
    }
}
BENCHMARK(BM_ScoreAsideDice);

void BM_ScatterDice(benchmark::State& state) {
    Game = GameState{};
    SetStartPlaces();
    SeedRandom(1);
    for (auto _ : state) {
        ScatterDice(nullptr);
        benchmark::DoNotOptimize(Game.DieX);
    }
}
BENCHMARK(BM_ScatterDice);

void BM_WholeGame(benchmark::State& state, SeatKinds seats) {
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayGame(seed++, seats, false));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_WholeGame, TwoComputerSeats,
                  SeatKinds{Computer, Computer, NoPlayer, NoPlayer});
BENCHMARK_CAPTURE(BM_WholeGame, FourComputerSeats,
                  SeatKinds{Computer, Computer, Computer, Computer});
} // namespace

BENCHMARK_MAIN();
