// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

struct CachedTable {
    std::unique_ptr<WinTable> table; // none when no path is known
    bool solved = false;             // solved now rather than loaded
    bool written = true;             // false when a solved table could not be written
    std::string error;               // why there is no table, or why it was not written
};

// The table at `path` (the default cache path when empty), or, when it is
// missing, out of date or damaged (or `recompute` asks for it), a newly solved
// one written there. Says on `messages` what it does, with a progress bar when
// that is a terminal.
CachedTable LoadOrSolveWinTable(std::filesystem::path path, unsigned threads, bool recompute,
                                std::FILE* messages);
