// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"
#include "ProgressBar.h"
#include "SimOptions.h"
#include "SimRunner.h"
#include "SimSummary.h"
#include "WinTableCache.h"

#include <algorithm>

#include <cstdio>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr int BadCommandLine = 2;
constexpr int OutputFailed = 1;

// False when the text could not all be written.
bool write(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// The exit status once everything is written; a failed write, now or earlier,
// is told on standard error.
int finishOutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "rollamo-sim: could not write the output\n");
        return OutputFailed;
    }
    return 0;
}

// Only an expert seat in a game of two or more seats plays from the table.
bool needsWinTable(const SimOptions& o) {
    const auto taken = std::ranges::count_if(o.seats, [](SeatKind k) { return k != NoPlayer; });
    for (int seat = 0; seat < SeatCount; ++seat)
        if (o.seats[seat] == Computer && o.plays[seat] == SeatPlay::Expert && taken >= 2)
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(args, static_cast<std::uint32_t>(CalendarSeconds()));
    if (!line.error.empty()) {
        std::fprintf(stderr, "rollamo-sim: %s\n", line.error.c_str());
        return BadCommandLine;
    }
    if (line.help || line.version) {
        write(line.help ? HelpText() : VersionText());
        return finishOutput();
    }

    const SimOptions& options = line.options;
    CachedTable cached;
    if (needsWinTable(options)) {
        TableRequest request;
        request.file = options.table;
        request.threads = std::max(1U, std::thread::hardware_concurrency());
        request.rules = options.rules;
        cached = LoadOrSolveWinTable(request, stderr);
        if (!cached.table) {
            std::fprintf(stderr, "rollamo-sim: %s\n", cached.error.c_str());
            return BadCommandLine;
        }
        if (!cached.written && !cached.error.empty())
            std::fprintf(stderr, "rollamo-sim: warning: %s\n", cached.error.c_str());
    }
    SummaryStats summary;
    {
        std::optional<ProgressBar> progress;
        // Game lines on the same terminal would run into the bar.
        const bool linesOnTerminal = !options.summary && isatty(fileno(stdout)) == 1;
        if (ProgressBar::Wanted(stderr, options.games) && !linesOnTerminal)
            progress.emplace(stderr, options.games);
        // A reader that has gone (`| head -1`) or a full disk ends the run at once.
        std::stop_source writeFailed;
        RunGames(
            options,
            [&](const GameBatch& batch) {
                if (!write(batch.text)) writeFailed.request_stop();
                summary.Merge(batch.summary);
                if (progress) progress->Advance(batch.games);
            },
            cached.table.get(), writeFailed.get_token());
    }
    if (options.summary)
        write(options.json ? SummaryJson(summary, options) : SummaryText(summary, options));
    return finishOutput();
}
