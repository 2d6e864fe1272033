// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct SolverArguments {
    unsigned threads = 1;
    std::string table; // empty for the default cache path
    bool recompute = false;
    bool summary = false;
    bool help = false;
    std::string error; // what is wrong with the command line; empty when it is good
};

// Reads the arguments after the program name; `threads` is the default number of threads.
SolverArguments ParseSolverArguments(const std::vector<std::string>& args, unsigned threads);

std::string SolverHelpText();

// "fresh turn expected points: X" and "seat 0 win probability: P", then the solve's figures.
std::string SolverSummary(double freshTurnPoints, double firstSeatChance, unsigned long long states,
                          int sweeps, double lastChange);
