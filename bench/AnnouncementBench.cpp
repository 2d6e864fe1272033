// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer's turn with and without the watch that finds what to announce
// to a screen reader, wrapped round the hooks as the program does, while no
// screen reader listens: the two must run alike. Once bare, once drawing the
// board into an image as the window does.
#include "BoardPainting.h"
#include "ComputerTurn.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameNews.h"
#include "GameState.h"
#include "QImageCanvas.h"
#include "Random.h"
#include "Scoring.h"
#include "TableGeometry.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Texts are drawn with fonts, which want an application.
void needApplication() {
    static int argc = 1;
    static char name[] = "rollamo_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

void BM_ComputerTurn(benchmark::State& state, bool watched, bool drawn) {
    Game = GameState{};
    Hooks = EngineHooks{};
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImageCanvas> canvas;
    if (drawn) {
        needApplication();
        image = std::make_unique<QImage>(WholeBoard.right + 1, WholeBoard.bottom + 1,
                                         QImage::Format_RGB32);
        canvas = std::make_unique<QImageCanvas>(*image);
        Hooks.ScatterDice = [&canvas] { ScatterDice(canvas.get()); };
        Hooks.DrawDiceTable = [&canvas] { DrawDiceTable(*canvas); };
        Hooks.DrawScoreBoard = [&canvas] { DrawScoreBoard(*canvas); };
    } else {
        Hooks.ScatterDice = [] { ScatterDice(nullptr); };
        // The board's drawing scores the slots.
        Hooks.DrawDiceTable = ScoreAsideDice;
    }
    if (watched) WatchGameNews([] { return QAccessible::isActive(); }, [](const GameNews&) {});
    SetStartPlaces();
    Game.PlayerNames = {"Cee", "Ann", "", ""};
    Game.PlayerKind = {Computer, Human, NoPlayer, NoPlayer};
    Game.GameRunning = 1;
    StartGame();
    SeedRandom(1);
    for (auto _ : state) {
        // Each turn from the start, as the human hands the dice back.
        Game.CurrentPlayer = 0;
        Game.Scores[0] = 0;
        PlayClassicComputerTurn();
        benchmark::DoNotOptimize(Game.Scores);
    }
    state.SetItemsProcessed(state.iterations());
    Hooks = EngineHooks{};
}
BENCHMARK_CAPTURE(BM_ComputerTurn, Plain, false, false);
BENCHMARK_CAPTURE(BM_ComputerTurn, WatchedForAScreenReader, true, false);
BENCHMARK_CAPTURE(BM_ComputerTurn, PlainDrawn, false, true);
BENCHMARK_CAPTURE(BM_ComputerTurn, WatchedForAScreenReaderDrawn, true, true);
} // namespace
