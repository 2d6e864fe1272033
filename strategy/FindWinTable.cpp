// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"

// Tries the installed folder first, then the cache, and returns the first table that loads. Notes
// say why a place was passed over; a table that is merely missing leaves none. Without a cache
// folder the search ends with cacheRefused set, as it is when the cached table's status is
// Refused.
FoundTable FindWinTableOfGoal(const std::filesystem::path& installed,
                              const std::filesystem::path& cache, int goal) {
    FoundTable found;
    LoadedTable system = LoadWinTableOfGoal(installed, goal, TablePlace::Installed);
    if (system.table) {
        found.table = std::move(system.table);
        found.installed = true;
        return found;
    }
    if (system.status != TableStatus::Missing)
        found.notes.push_back("the installed table is not used: " + system.error);
    if (cache.empty()) {
        found.cacheRefused = true;
        found.notes.emplace_back("no folder for the win table: set XDG_CACHE_HOME or HOME");
        return found;
    }
    LoadedTable cached = LoadWinTableOfGoal(cache, goal, TablePlace::Cache);
    if (cached.table) {
        found.table = std::move(cached.table);
        return found;
    }
    found.cacheRefused = cached.status == TableStatus::Refused;
    if (cached.status != TableStatus::Missing) found.notes.push_back(std::move(cached.error));
    return found;
}

FoundTable FindWinTable(const std::filesystem::path& installed,
                        const std::filesystem::path& cache) {
    // The goal is passed in units of PointsUnit, not in points.
    return FindWinTableOfGoal(installed, cache, WinningPoints / PointsUnit);
}
