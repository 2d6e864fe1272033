// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolverCommandLine.h"

#include "OptionText.h"
#include "RulesOption.h"
#include "RulesText.h"

#include <array>
#include <cstdio>

namespace {
// Reads the solver's arguments into a SolverArguments and makes its help and summary texts.
// ParseSolverArguments walks the arguments once, splits a value off its option where needed and
// then acts on the name. The first problem fills the error text and ends the walk. The other
// fields may be half filled by then, so a caller must look at error first.
constexpr std::uint64_t MostThreads = 256;

// Text beyond 127 characters is cut off, so this suits only short lines.
std::string formatted(const char* format, auto... values) {
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}
} // namespace

SolverArguments ParseSolverArguments(const std::vector<std::string>& args, unsigned threads) {
    SolverArguments a;
    a.threads = threads;
    for (std::size_t i = 0; i < args.size() && a.error.empty(); ++i) {
        std::string name = args[i];
        std::string value;
        const std::size_t equals = name.find('=');
        const bool inline_value = name.starts_with("--") && equals != std::string::npos;
        if (inline_value) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const bool takesValue = name == "--threads" || name == "--table" || name == "--rules";
        if (takesValue && !inline_value) {
            if (i + 1 == args.size()) {
                a.error = name + " needs a value";
                break;
            }
            value = args[++i];
        } else if (!takesValue && inline_value &&
                   (name == "--recompute" || name == "--summary" || name == "--help" ||
                    name == "--version")) {
            a.error = name + " takes no value";
            break;
        }
        if (name == "--threads") {
            if (const auto n = ParseNumber(name, value, {1, MostThreads}, a.error))
                a.threads = static_cast<unsigned>(*n);
        } else if (name == "--table") {
            if (value.empty()) a.error = "--table needs a file name";
            a.table = value;
        } else if (name == "--rules") {
            if (const auto rules = ParseRulesList(value, a.error)) a.rules = *rules;
        } else if (name == "--recompute") {
            a.recompute = true;
        } else if (name == "--summary") {
            a.summary = true;
        } else if (name == "--help") {
            a.help = true;
        } else if (name == "--version") {
            a.version = true;
        } else {
            a.error = (name.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                      Printable(name) + "' (see --help)";
        }
    }
    return a;
}

std::string SolverHelpText() {
    return R"(Usage: rollamo-solve [--threads T] [--table FILE] [--rules LIST] [--recompute]
                     [--summary]
       rollamo-solve --help | --version

Solves the two-seat game of Rollamo for the expert computer: the chance to win
of the seat on turn in every position, when both seats play as well as they can.
The table is kept in a file that the game and rollamo-sim read. A table that is
already there and sound is loaded instead of solved again.

  --threads T    solve on T threads, 1..256 (default: every core); the table
                 is the same for any number
  --table FILE   the table file (default: the one the package installs when
                 it is sound, else $XDG_CACHE_HOME/rollamo/win-table.bin,
                 ~/.cache when XDG_CACHE_HOME is not set); a file there that
                 is not a table is left alone
)" + std::string(RulesOptionHelp) +
           R"(  --recompute    solve even when a sound table is there
  --summary      then print the expected points of a fresh turn when a turn
                 plays for points, the chance that seat 0 wins, and the solve's
                 figures, and the rules when they are not the defaults
  --help         show this text
  --version      show the version of rollamo-solve

The progress of a solve is shown on standard error when it is a terminal.
Tables are read and written only in a folder of the user's own that group and
others may not write in.
Exit status: 0 when the table is there, 1 when it could not be written or the
output failed, 2 on a bad command line or a --table FILE that is not a table or
not in a folder of the user's own (with a message on standard error).
)";
}

std::string SolverVersionText() {
    return "rollamo-solve " ROLLAMO_VERSION "\n";
}

std::string SolverSummary(double freshTurnPoints, double firstSeatChance, unsigned long long states,
                          int sweeps, double lastChange, const Rules& rules) {
    const std::string rulesLine = rules == DefaultRules ? "" : "rules: " + RulesList(rules) + "\n";
    return formatted("fresh turn expected points: %.3f\n", freshTurnPoints) +
           formatted("seat 0 win probability: %.6f\n", firstSeatChance) +
           formatted("states: %llu\n", states) + formatted("sweeps: %d\n", sweeps) +
           formatted("largest change in the last sweep: %.3g\n", lastChange) + rulesLine;
}
