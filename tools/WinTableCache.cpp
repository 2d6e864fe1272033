// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinTableCache.h"

#include "SolveProgressBar.h"

#include <optional>

CachedTable LoadOrSolveWinTable(std::filesystem::path path, unsigned threads, bool recompute,
                                std::FILE* messages) {
    CachedTable cached;
    if (path.empty()) path = DefaultWinTablePath();
    if (path.empty()) {
        cached.error = "no folder for the win table: set XDG_CACHE_HOME or HOME, or give --table";
        return cached;
    }
    if (!recompute) {
        LoadedTable loaded = LoadWinTable(path);
        if (loaded.table) {
            cached.table = std::move(loaded.table);
            return cached;
        }
        if (loaded.status != TableStatus::Missing)
            std::fprintf(messages, "%s; solving it again\n", loaded.error.c_str());
    }
    std::fprintf(messages, "solving the two-seat game on %u threads (minutes)...\n", threads);
    std::fflush(messages);
    cached.solved = true;
    {
        std::optional<SolveProgressBar> bar;
        if (SolveProgressBar::Wanted(messages)) bar.emplace(messages);
        SolveOptions options;
        options.threads = threads;
        options.progress = [&bar](double fraction) {
            if (bar) bar->Show(fraction);
        };
        cached.table = ComputeWinTable(options);
    }
    cached.written = SaveWinTable(*cached.table, path, cached.error);
    if (cached.written) std::fprintf(messages, "wrote %s\n", path.string().c_str());
    return cached;
}
