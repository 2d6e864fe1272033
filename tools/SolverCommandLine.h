// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rules.h"

#include <string>
#include <vector>

struct SolverArguments {
    unsigned threads = 1;
    std::string table; // empty for the default cache path
    bool recompute = false;
    bool summary = false;
    bool help = false;
    bool version = false;
    Rules rules;
    std::string error; // what is wrong with the command line; empty when it is good
};

// Reads the arguments after the program name; `threads` is the default number of threads.
SolverArguments ParseSolverArguments(const std::vector<std::string>& args, unsigned threads);

std::string SolverHelpText();

// "rollamo-solve 1.2.3" and a line end, the version of project().
std::string SolverVersionText();

// "fresh turn expected points: X" and "seat 0 win probability: P", then the solve's figures,
// then the rules when they are not the defaults.
std::string SolverSummary(double freshTurnPoints, double firstSeatChance, unsigned long long states,
                          int sweeps, double lastChange, const Rules& rules = DefaultRules);
