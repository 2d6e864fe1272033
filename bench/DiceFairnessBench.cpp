// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dice of whole games of two classic computers against fair dice, as the
// game draws them: its generator seeded once, as at the program's start, and
// game after game from there with the scatter's and the computer's draws in
// between. The faces of at least a million (and of ten million) dice thrown,
// their chi-square and its p-value; the run fails when fair dice would give
// so uneven a tally in fewer than 1 % of runs.
//
// (rollamo-sim seeds every game afresh, with consecutive seeds, and the first
// draws of consecutive seeds follow one another closely: its games' dice are
// not a test of the generator.)
#include "ComputerTurn.h"
#include "DiceFairness.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"

#include <benchmark/benchmark.h>

namespace {
constexpr std::uint32_t Seed = 1;
constexpr std::uint64_t Million = 1'000'000;
constexpr double FailingPValue = 0.01;

FaceTally thrownFaces(std::uint64_t leastDice, std::uint64_t& games) {
    FaceTally tally{};
    Hooks = EngineHooks{};
    // Only a throw scatters the dice, with the dice it threw on the table.
    Hooks.ScatterDice = [&tally] {
        ScatterDice(nullptr);
        for (int die = 0; die < DiceCount; ++die)
            if (Game.DieState[die] == OnTable) ++tally[Game.DieFace[die] - 1];
    };
    Hooks.ComputerTurn = ComputerTurn;
    Hooks.EndOfRoundCheck = EndOfRoundCheck;
    Game = GameState{};
    SetStartPlaces();
    SeedRandom(Seed);
    for (games = 0; ThrownDice(tally) < leastDice; ++games) {
        Game.PlayerKind = {Computer, Computer, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        StartGame();
    }
    Hooks = EngineHooks{};
    return tally;
}

void BM_GameDiceAreFair(benchmark::State& state) {
    FaceTally tally{};
    std::uint64_t games = 0;
    for (auto _ : state)
        tally = thrownFaces(static_cast<std::uint64_t>(state.range(0)) * Million, games);
    const Fairness fairness = FairnessOf(tally);
    state.counters["games"] = static_cast<double>(games);
    state.counters["dice"] = static_cast<double>(ThrownDice(tally));
    state.counters["chi_square"] = fairness.chiSquare;
    state.counters["p_value"] = fairness.pValue;
    if (fairness.pValue < FailingPValue)
        state.SkipWithError("the dice are uneven at the 1 % level");
}
// In millions of dice.
BENCHMARK(BM_GameDiceAreFair)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
