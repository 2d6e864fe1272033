// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rules.h"
#include "Strategy.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

struct TableRequest {
    std::filesystem::path file; // a table file of the user's choice; empty for the usual places
    unsigned threads = 1;
    bool recompute = false; // solve even when a sound table is there
    bool mustKeep = false;  // give up before solving when the table could not be kept
    Rules rules;            // the rules the table is solved for
};

struct CachedTable {
    std::unique_ptr<WinTable> table; // none on an error
    bool foreignFile = false; // the chosen file is not a table, or in a refused folder: left alone
    bool solved = false;      // solved now rather than loaded
    bool written = true;      // false when a solved table was not kept
    std::string error;        // why there is no table, or why it was not written
};

// The table of the file asked for; or the installed table, then the one in the
// user's cache; or, when that is missing, out of date or damaged (or `recompute`
// asks for it), a newly solved one written there when it can be. A file that is
// not a table is never replaced. Says on `messages` what it does and why a file
// was not used, with a progress bar when that is a terminal.
CachedTable LoadOrSolveWinTable(const TableRequest& request, std::FILE* messages);

// The rules of the tables the tools use for `rules`: those. A test build of a tool
// links one with a small goal in its place, so that its solves take no time.
Rules WinTableRules(const Rules& rules);
