// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "Rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using SeatKinds = std::array<SeatKind, SeatCount>;

// How a computer seat plays: the classic computer, the points policy, the
// win policy in a two-seat game (the points policy in others), or a cautious
// beginner.
enum class SeatPlay { Classic, Points, Expert, Easy };
using SeatPlays = std::array<SeatPlay, SeatCount>;

constexpr std::uint64_t MaxGames = 1'000'000'000;
constexpr std::uint64_t MaxJobs = 256;

struct SimOptions {
    std::uint32_t seed = 0; // game g plays with seed + g, wrapping round at 2^32
    std::uint64_t games = 1;
    SeatKinds seats{Computer, Computer, NoPlayer, NoPlayer};
    SeatPlays plays{}; // of the Computer seats
    bool trace = false;
    bool summary = false;
    bool json = false;
    unsigned jobs = 1;
    std::string table; // the expert's table file; empty for the default
    Rules rules;
};

struct CommandLine {
    SimOptions options;
    bool help = false;
    bool version = false;
    std::string error; // what is wrong with the command line; empty when it is good
};

// Reads the arguments after the program name; clockSeed is the seed when none is given.
CommandLine ParseCommandLine(const std::vector<std::string>& args, std::uint32_t clockSeed);

std::string HelpText();

// "rollamo-sim 1.2.3" and a line end, the version of project().
std::string VersionText();

// "cpu,cpu,none,none"
std::string SeatsText(const SeatKinds& seats, const SeatPlays& plays = {});
// "cpu", "points", "expert", "easy" or "none"
std::string SeatName(SeatKind kind, SeatPlay play);
