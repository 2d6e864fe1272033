// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinTableCache.h"

#include "SolveProgressBar.h"
#include "WinModel.h"

#include <optional>

namespace {
std::unique_ptr<WinTable> solve(const Rules& rules, unsigned threads, std::FILE* messages) {
    std::fprintf(messages, "solving the two-seat game on %u threads (minutes)...\n", threads);
    std::fflush(messages);
    std::optional<SolveProgressBar> bar;
    if (SolveProgressBar::Wanted(messages)) bar.emplace(messages);
    SolveOptions options;
    options.threads = threads;
    options.progress = [&bar](double fraction) {
        if (bar) bar->Show(fraction);
    };
    return SolveWinGame(rules, options);
}

// Where a solved table is to be kept, and the file's notes; a table found there is taken.
struct Search {
    std::filesystem::path keepAt;
    // Stays true when a table is merely missing or unusable; turns false when nothing may be
    // written at keepAt.
    bool keep = true;
    std::vector<std::string> notes;
};

Search look(const TableRequest& request, const Rules& rules, CachedTable& cached) {
    Search search;
    search.keepAt = request.file.empty() ? DefaultWinTablePath(request.rules) : request.file;
    if (request.recompute) {
        search.keep = !search.keepAt.empty();
        if (!search.keep)
            search.notes.emplace_back(
                "no folder for the win table: set XDG_CACHE_HOME or HOME, or give --table");
    } else if (request.file.empty()) {
        FoundTable found = FindWinTable(InstalledWinTablePath(request.rules), search.keepAt, rules);
        cached.table = std::move(found.table);
        search.notes = std::move(found.notes);
        search.keep = !found.cacheRefused;
    } else {
        LoadedTable loaded = LoadWinTable(request.file, rules);
        cached.table = std::move(loaded.table);
        if (loaded.status != TableStatus::Missing && !cached.table)
            search.notes.push_back(loaded.error);
        search.keep = loaded.status != TableStatus::Refused;
    }
    return search;
}
} // namespace

CachedTable LoadOrSolveWinTable(const TableRequest& request, std::FILE* messages) {
    CachedTable cached;
    const Rules rules = WinTableRules(request.rules);
    if (!request.file.empty()) {
        if (auto foreign = ForeignFileAt(request.file)) {
            cached.foreignFile = true;
            cached.error = std::move(*foreign);
            return cached;
        }
    }
    Search search = look(request, rules, cached);
    if (cached.table) return cached;
    if (search.keep && ForeignFileAt(search.keepAt)) search.keep = false;
    if (!search.keep && request.mustKeep) {
        cached.error = search.notes.empty()
                           ? "the table cannot be kept at " + search.keepAt.string()
                           : search.notes.back();
        return cached;
    }
    for (const std::string& note : search.notes)
        std::fprintf(messages, "%s\n", note.c_str());
    if (!search.keep)
        std::fprintf(messages, "the table is solved for this run only, it cannot be kept\n");
    cached.table = solve(rules, request.threads, messages);
    cached.solved = true;
    // A file of the user's choice is not the cache: none of its neighbours goes.
    cached.written =
        search.keep &&
        (request.file.empty() ? SaveCachedWinTable(*cached.table, search.keepAt, cached.error)
                              : SaveWinTable(*cached.table, search.keepAt, cached.error));
    if (cached.written) std::fprintf(messages, "wrote %s\n", search.keepAt.string().c_str());
    return cached;
}
