// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table file of the whole two-seat game (goal 200 units) in a folder of its
// own. The table's values do not change what loading it costs, so it holds
// made-up chances rather than a solve of many minutes.

#include "Strategy.h"
#include "WinModel.h"

#include <cstdlib>
#include <filesystem>
#include <string>

struct SavedTable {
    static constexpr int WholeGame = WinningPoints / PointsUnit;
    static constexpr double SomeChance = 0.5;

    std::filesystem::path folder;
    std::filesystem::path file;
    std::unique_ptr<WinTable> table;

    SavedTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rollamo-bench-XXXXXX");
        folder = mkdtemp(pattern.data());
        file = folder / "win-table.bin";
        auto d = std::make_unique<WinTable::Data>(DefaultRules);
        d->goal = WholeGame;
        for (auto& values : d->turnStart)
            values.assign(d->StateCount(), SomeChance);
        d->lastTurn.assign(d->LastTurnCount(), SomeChance);
        table = std::make_unique<WinTable>(std::move(d));
        std::string error;
        if (!SaveWinTable(*table, file, error)) std::abort();
    }
    ~SavedTable() { std::filesystem::remove_all(folder); }
    SavedTable(const SavedTable&) = delete;
    SavedTable& operator=(const SavedTable&) = delete;
};

inline const SavedTable& savedTable() {
    static const SavedTable saved;
    return saved;
}
