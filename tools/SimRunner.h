// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SimOptions.h"
#include "SimSummary.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

// A run of consecutive games, played on one thread.
struct GameBatch {
    std::uint64_t games = 0;
    std::string text; // their lines, unless only a summary was asked for
    SummaryStats summary;
};

class WinTable;

// Plays the games on options.jobs threads and hands the batches to `consume`
// on the calling thread, in the order of the games, so the output does not
// depend on the number of threads. `table` serves expert seats in two-seat games.
// Once `stop` is requested (say, by `consume` when its output has failed) no
// further batch is handed on or started.
void RunGames(const SimOptions& options, const std::function<void(const GameBatch&)>& consume,
              const WinTable* table = nullptr, std::stop_token stop = {});
