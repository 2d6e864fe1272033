// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinTableCache.h"

#include "SolveProgressBar.h"
#include "WinModel.h"

#include <optional>

namespace {
// Gets the win table for a request, loading one where it can and solving only when it must.
// LoadOrSolveWinTable first turns down a chosen file that is foreign, then look tries the usual or
// chosen places and leaves in a Search where a new table may go. Only after that does solve run,
// and its result is saved if keeping is still allowed. The progress bar ends with solve, so its
// line is cleared before later messages.
std::unique_ptr<WinTable> solve(unsigned threads, std::FILE* messages) {
    std::fprintf(messages, "solving the two-seat game on %u threads (minutes)...\n", threads);
    std::fflush(messages);
    std::optional<SolveProgressBar> bar;
    if (SolveProgressBar::Wanted(messages)) bar.emplace(messages);
    SolveOptions options;
    options.threads = threads;
    options.progress = [&bar](double fraction) {
        if (bar) bar->Show(fraction);
    };
    return SolveWinGame(WinTableGoal(), options);
}

// Where a solved table is to be kept, and the file's notes; a table found there is taken.
struct Search {
    std::filesystem::path keepAt;
    // Stays true when a table is merely missing or unusable; turns false when nothing may be
    // written at keepAt.
    bool keep = true;
    std::vector<std::string> notes;
};

Search look(const TableRequest& request, CachedTable& cached) {
    Search search;
    search.keepAt = request.file.empty() ? DefaultWinTablePath() : request.file;
    if (request.recompute) {
        // Nothing is loaded here, so cached.table stays empty and the caller goes on to solve.
        search.keep = !search.keepAt.empty();
        if (!search.keep)
            search.notes.emplace_back(
                "no folder for the win table: set XDG_CACHE_HOME or HOME, or give --table");
    } else if (request.file.empty()) {
        FoundTable found = FindWinTableOfGoal(SystemWinTablePath(), search.keepAt, WinTableGoal());
        cached.table = std::move(found.table);
        search.notes = std::move(found.notes);
        search.keep = !found.cacheRefused;
    } else {
        LoadedTable loaded = LoadWinTableOfGoal(request.file, WinTableGoal());
        cached.table = std::move(loaded.table);
        // A missing file is no news, as it is about to be made, so it leaves no note.
        if (loaded.status != TableStatus::Missing && !cached.table)
            search.notes.push_back(loaded.error);
        search.keep = loaded.status != TableStatus::Refused;
    }
    return search;
}
} // namespace

CachedTable LoadOrSolveWinTable(const TableRequest& request, std::FILE* messages) {
    CachedTable cached;
    // Comes before look so that recompute cannot replace a foreign file either.
    if (!request.file.empty()) {
        if (auto foreign = ForeignFileAt(request.file)) {
            cached.foreignFile = true;
            cached.error = std::move(*foreign);
            return cached;
        }
    }
    Search search = look(request, cached);
    if (cached.table) return cached;
    // This also covers the default place, which the check above leaves out. Here a foreign file
    // only stops the saving, not the solve, unless mustKeep is set.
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
    cached.table = solve(request.threads, messages);
    cached.solved = true;
    // When keep is false nothing is saved and error stays empty; the reason has then already gone
    // to messages.
    cached.written = search.keep && SaveWinTable(*cached.table, search.keepAt, cached.error);
    if (cached.written) std::fprintf(messages, "wrote %s\n", search.keepAt.string().c_str());
    return cached;
}
