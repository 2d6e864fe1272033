// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolverCommandLine.h"
#include "Strategy.h"
#include "WinTableCache.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {
// Runs the solver from the command line: it reads the arguments, gets a table by loading or
// solving, and prints a summary if asked. The help and the summary go to standard output, messages
// to standard error. A bad command line is reported before help is considered, and both come
// before any work on the table.
constexpr int BadCommandLine = 2;
constexpr int WriteFailed = 1;

bool write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A failed write may show only at the flush, while ferror still knows of an earlier one.
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SolverArguments a =
        ParseSolverArguments(args, std::max(1U, std::thread::hardware_concurrency()));
    if (!a.error.empty()) {
        std::fprintf(stderr, "rollamo-solve: %s\n", a.error.c_str());
        return BadCommandLine;
    }
    if (a.help || a.version) {
        if (write(a.help ? SolverHelpText() : SolverVersionText())) return 0;
        std::fprintf(stderr, "rollamo-solve: could not write the output\n");
        return WriteFailed;
    }
    TableRequest request;
    request.file = a.table;
    request.threads = a.threads;
    request.recompute = a.recompute;
    request.mustKeep = true;
    request.rules = a.rules;
    const CachedTable cached = LoadOrSolveWinTable(request, stderr);
    if (!cached.table) {
        std::fprintf(stderr, "rollamo-solve: %s\n", cached.error.c_str());
        return cached.foreignFile ? BadCommandLine : WriteFailed;
    }
    int status = 0;
    if (!cached.written) {
        std::fprintf(stderr, "rollamo-solve: %s\n", cached.error.c_str());
        status = WriteFailed;
    }
    if (a.summary) {
        const SolveReport& r = cached.table->Report();
        if (!write(SolverSummary(FreshTurnExpectedPoints(request.rules),
                                 cached.table->FirstSeatWinChance(), r.states, r.sweeps,
                                 r.lastChange, a.rules))) {
            std::fprintf(stderr, "rollamo-solve: could not write the output\n");
            return WriteFailed;
        }
    }
    return status;
}
