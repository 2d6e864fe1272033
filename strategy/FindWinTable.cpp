// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"

FoundTable FindWinTable(const std::filesystem::path& installed, const std::filesystem::path& cache,
                        const Rules& rules) {
    FoundTable found;
    if (!installed.empty()) {
        LoadedTable system = LoadWinTable(installed, rules, TablePlace::Installed);
        if (system.table) {
            found.table = std::move(system.table);
            found.installed = true;
            return found;
        }
        if (system.status != TableStatus::Missing)
            found.notes.push_back("the installed table is not used: " + system.error);
    }
    if (cache.empty()) {
        found.cacheRefused = true;
        found.notes.emplace_back("no folder for the win table: set XDG_CACHE_HOME or HOME");
        return found;
    }
    LoadedTable cached = LoadWinTable(cache, rules, TablePlace::Cache);
    if (cached.table) {
        MarkCachedTableUsed(cache);
        found.table = std::move(cached.table);
        return found;
    }
    found.cacheRefused = cached.status == TableStatus::Refused;
    if (cached.status != TableStatus::Missing) found.notes.push_back(std::move(cached.error));
    return found;
}
