// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimOptions.h"

#include "OptionText.h"
#include "RulesOption.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace {
// Turns the simulator's arguments into a CommandLine, and seat choices back into text. Two tables
// drive it: one links seat names with kind and play in both directions, the other says which
// options exist and whether they take a value. ParseCommandLine goes through the arguments from
// left to right, leaves numbers to ParseNumber and seats to parseSeats, and stops at the first
// error, which it returns as text in the result. Options that depend on each other are checked
// after the loop, so their order on the command line doesn't matter.
struct SeatKindName {
    std::string_view name;
    SeatKind kind;
    SeatPlay play;
};

constexpr std::array<SeatKindName, 5> SeatKindNames{{{"cpu", Computer, SeatPlay::Classic},
                                                     {"points", Computer, SeatPlay::Points},
                                                     {"expert", Computer, SeatPlay::Expert},
                                                     {"easy", Computer, SeatPlay::Easy},
                                                     {"none", NoPlayer, SeatPlay::Classic}}};

struct OptionName {
    std::string_view name;
    bool takesValue;
};

constexpr std::array<OptionName, 11> Options{{{"--seed", true},
                                              {"--games", true},
                                              {"--seats", true},
                                              {"--jobs", true},
                                              {"--table", true},
                                              {"--rules", true},
                                              {"--trace", false},
                                              {"--summary", false},
                                              {"--json", false},
                                              {"--help", false},
                                              {"--version", false}}};

// As the upper bound for --seed it makes the later cast to 32 bits lossless.
constexpr std::uint64_t MaxSeed = std::numeric_limits<std::uint32_t>::max();

struct Seats {
    SeatKinds kinds{};
    SeatPlays plays{};
};

std::optional<Seats> parseSeats(const std::string& text, std::string& error) {
    std::vector<std::string_view> names;
    std::string_view rest = text;
    for (;;) {
        const std::size_t comma = rest.find(',');
        names.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (names.size() > SeatCount) {
        error = "--seats: '" + Printable(text) + "' gives " + std::to_string(names.size()) +
                " seats, not 1 to 4";
        return std::nullopt;
    }
    // The seats not given are empty.
    Seats seats;
    seats.kinds.fill(NoPlayer);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto known = std::ranges::find(SeatKindNames, names[i], &SeatKindName::name);
        if (known == SeatKindNames.end()) {
            error = "--seats: seat " + std::to_string(i) + " is '" + Printable(names[i]) +
                    "', not cpu, points, expert, easy or none";
            return std::nullopt;
        }
        seats.kinds[i] = known->kind;
        seats.plays[i] = known->play;
    }
    if (std::ranges::all_of(seats.kinds, [](SeatKind k) { return k == NoPlayer; })) {
        error = "--seats: every seat is none, so there is no one to play";
        return std::nullopt;
    }
    return seats;
}
} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, std::uint32_t clockSeed) {
    CommandLine line;
    SimOptions& o = line.options;
    o.seed = clockSeed;
    std::string& error = line.error;
    for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto option = std::ranges::find(Options, name, &OptionName::name);
        if (option == Options.end()) {
            error = (name.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                    Printable(name) + "' (see --help)";
            break;
        }
        if (option->takesValue && !value) {
            if (i + 1 == args.size()) {
                error = name + " needs a value";
                break;
            }
            value = args[++i];
        } else if (!option->takesValue && value) {
            error = name + " takes no value";
            break;
        }

        if (name == "--seed") {
            if (const auto seed = ParseNumber(name, *value, {0, MaxSeed}, error))
                o.seed = static_cast<std::uint32_t>(*seed);
        } else if (name == "--games") {
            if (const auto games = ParseNumber(name, *value, {1, MaxGames}, error))
                o.games = *games;
        } else if (name == "--jobs") {
            if (const auto jobs = ParseNumber(name, *value, {1, MaxJobs}, error))
                o.jobs = static_cast<unsigned>(*jobs);
        } else if (name == "--seats") {
            if (const auto seats = parseSeats(*value, error)) {
                o.seats = seats->kinds;
                o.plays = seats->plays;
            }
        } else if (name == "--table") {
            if (value->empty()) error = "--table needs a file name";
            o.table = *value;
        } else if (name == "--rules") {
            if (const auto rules = ParseRulesList(*value, error)) o.rules = *rules;
        } else if (name == "--trace") {
            o.trace = true;
        } else if (name == "--summary") {
            o.summary = true;
        } else if (name == "--json") {
            o.json = true;
        } else if (name == "--version") {
            line.version = true;
        } else {
            line.help = true;
        }
    }
    if (error.empty() && o.json && !o.summary) error = "--json only goes with --summary";
    if (error.empty() && o.trace && o.summary) error = "--trace does not go with --summary";
    return line;
}

// Looks the table up in reverse. An empty seat matches whatever its play is, and a kind without an
// entry, such as Human, also comes out as "none".
std::string SeatName(SeatKind kind, SeatPlay play) {
    for (const SeatKindName& known : SeatKindNames)
        if (known.kind == kind && (kind == NoPlayer || known.play == play))
            return std::string(known.name);
    return "none";
}

// Writes the form that parseSeats reads: a classic seat, an expert and two empty ones give
// "cpu,expert,none,none".
std::string SeatsText(const SeatKinds& seats, const SeatPlays& plays) {
    std::string text;
    for (int i = 0; i < SeatCount; ++i) {
        if (!text.empty()) text += ',';
        text += SeatName(seats[i], plays[i]);
    }
    return text;
}

// ROLLAMO_VERSION must be a string literal, because it is joined to its neighbours at compile
// time.
std::string VersionText() {
    return "rollamo-sim " ROLLAMO_VERSION "\n";
}

std::string HelpText() {
    return R"(Usage: rollamo-sim [--seed S] [--games N] [--seats K1,K2,K3,K4] [--trace]
                   [--summary [--json]] [--jobs J] [--table FILE] [--rules LIST]
       rollamo-sim --help | --version

Plays Rollamo games of computer seats without a window and prints what happened.

  --seed S       seed of the first game, 0..4294967295 (default: the clock);
                 game g (counting from 0) is seeded with S + g, wrapping at 2^32
  --games N      number of games to play, 1..1000000000 (default 1)
  --seats K,...  one to four seats, each cpu, points, expert, easy or none,
                 at least one not none, the seats not given none (default
                 cpu,cpu,none,none): cpu is the classic computer, points
                 banks the most points a turn can on average, expert plays
                 to win (solved for two seats; in games of more seats it
                 plays the two-seat game against the seat it is least likely
                 to beat), easy plays as a cautious beginner
  --table FILE   the expert's table (default: the one the package
                 installs, then $XDG_CACHE_HOME/rollamo/win-table.bin);
                 computed and written there when missing, out of date or
                 damaged, which takes minutes; a file that is not a table,
                 or not in a folder of the user's own, is left alone
)" + std::string(RulesOptionHelp) +
           R"(  --trace        before each game's line, one line per throw and per settled turn
  --summary      instead of one line per game, a table of all games at the end;
                 with a points, expert or easy seat it adds each seat's win
                 share with a 95% interval, and under house rules the rules
  --json         with --summary: the table as one JSON object
  --jobs J       play on J threads, 1..256 (default 1); the output stays the same
  --help         show this text
  --version      show the version of rollamo-sim

One line per game:
  seed=S rounds=R winner=W scores=.. misses=.. faces=.. x=.. y=.. draws=D
  rounds is the round counter when the game ended (one more than the rounds
  played), winner the winning seat 0..3, scores and misses the four seats'
  final scores and misses left, faces, x and y the five dice as they were left,
  draws how many random values the game drew.
With --trace:
  throw seat=S faces=.. states=..   after each throw (states: 1 on the table,
                                    2 put aside, 3 kept aside)
  turn seat=S scored=P failed=0|1 score=.. misses=..   after each turn
The progress of a long run (1000 games or more) is shown on standard error
when it is a terminal and the game lines do not go to that terminal too.
Exit status: 0 when the games were played, 1 when the output could not be
written, 2 on a bad command line or a --table FILE that is left alone (with a
message on standard error).
)";
}
