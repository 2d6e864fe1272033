// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Checks the command-line parser by giving it argument lists and comparing the options or the
// error text it returns. Good lines must leave the error empty before their options are looked at,
// and a table of bad lines fixes the exact wording of the messages. The clock's seed is handed to
// the parser as an argument, so this constant makes the results repeatable. The last tests turn
// seats back into text and look for the options in the help.
constexpr std::uint32_t ClockSeed = 1234;

// Splits at runs of whitespace and knows no quotes: "--games ten" gives two arguments and
// "--games=" stays one. An argument that holds a newline or a blank cannot be written this way, so
// such tests pass a list instead.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

TEST(SimOptions, DefaultsTakeTheSeedFromTheClock) {
    const CommandLine line = ParseCommandLine({}, ClockSeed);
    // An assertion that ends the test, since the options mean little once the line has been
    // refused.
    ASSERT_EQ(line.error, "");
    const SimOptions& o = line.options;
    EXPECT_EQ(o.seed, ClockSeed);
    EXPECT_EQ(o.games, 1U);
    EXPECT_EQ(o.seats, (SeatKinds{Computer, Computer, NoPlayer, NoPlayer}));
    EXPECT_FALSE(o.trace || o.summary || o.json || line.help);
    EXPECT_EQ(o.jobs, 1U);
}

TEST(SimOptions, ReadsEveryOption) {
    // Mixes the two ways to give a value, "--seed N" and "--games=N", and takes the top of each
    // numeric range: one more in any of the three numbers would be an error.
    const CommandLine line = ParseCommandLine(
        words("--seed 4294967295 --games=1000000000 --seats none,cpu,none,cpu --summary --json "
              "--jobs 256"),
        ClockSeed);
    ASSERT_EQ(line.error, "");
    const SimOptions& o = line.options;
    EXPECT_EQ(o.seed, 4294967295U);
    EXPECT_EQ(o.games, 1'000'000'000U);
    EXPECT_EQ(o.seats, (SeatKinds{NoPlayer, Computer, NoPlayer, Computer}));
    EXPECT_TRUE(o.summary && o.json);
    EXPECT_EQ(o.jobs, 256U);
    // Needs a command line of its own, because --trace is refused together with --summary. Seed 0
    // is the lowest one allowed.
    EXPECT_TRUE(ParseCommandLine(words("--trace --seed 0"), ClockSeed).options.trace);
    EXPECT_TRUE(ParseCommandLine(words("--help"), ClockSeed).help);
    EXPECT_TRUE(ParseCommandLine(words("--version"), ClockSeed).version);
}

struct BadLine {
    const char* args;
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a failing case by its
// arguments; otherwise it would print the raw bytes of the two pointers.
void PrintTo(const BadLine& line, std::ostream* os) {
    *os << '"' << line.args << '"';
}

class SimOptionsBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(SimOptionsBadLine, NamesTheProblem) {
    const CommandLine line = ParseCommandLine(words(GetParam().args), ClockSeed);
    EXPECT_EQ(line.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimOptionsBadLine,
    testing::Values(
        BadLine{"--fast", "unknown option '--fast' (see --help)"},
        BadLine{"--fast=1", "unknown option '--fast' (see --help)"},
        BadLine{"games", "unexpected argument 'games' (see --help)"},
        BadLine{"--games", "--games needs a value"},
        BadLine{"--games ten", "--games: 'ten' is not a number"},
        BadLine{"--games 10x", "--games: '10x' is not a number"},
        BadLine{"--games=", "--games: '' is not a number"},
        BadLine{"--games +5", "--games: '+5' is not a number"},
        BadLine{"--games 0", "--games: 0 is out of range 1..1000000000"},
        BadLine{"--games 1000000001", "--games: 1000000001 is out of range 1..1000000000"},
        BadLine{"--games 99999999999999999999999",
                "--games: 99999999999999999999999 is out of range 1..1000000000"},
        BadLine{"--seed -1", "--seed: -1 is out of range 0..4294967295"},
        BadLine{"--seed 4294967296", "--seed: 4294967296 is out of range 0..4294967295"},
        BadLine{"--jobs 0", "--jobs: 0 is out of range 1..256"},
        BadLine{"--seats cpu,cpu,none,none,cpu",
                "--seats: 'cpu,cpu,none,none,cpu' gives 5 seats, not 1 to 4"},
        BadLine{"--seats none", "--seats: every seat is none, so there is no one to play"},
        BadLine{"--seats cpu,human,none,none",
                "--seats: seat 1 is 'human', not cpu, points, expert, easy or none"},
        BadLine{"--seats cpu,,none,none",
                "--seats: seat 1 is '', not cpu, points, expert, easy or none"},
        BadLine{"--seats none,none,none,none",
                "--seats: every seat is none, so there is no one to play"},
        BadLine{"--trace=yes", "--trace takes no value"},
        BadLine{"--json", "--json only goes with --summary"},
        BadLine{"--summary --trace", "--trace does not go with --summary"}));

TEST(SimOptions, TheMessageStaysOneLineWhateverTheArgumentHolds) {
    EXPECT_EQ(ParseCommandLine({"--games", "1\n2"}, ClockSeed).error,
              "--games: '1?2' is not a number");
    EXPECT_EQ(ParseCommandLine({"--seats", "cpu,\r,none,none"}, ClockSeed).error,
              "--seats: seat 1 is '?', not cpu, points, expert, easy or none");
}

TEST(SimOptions, SeatsThatPlayForPointsOrToWinAreComputerSeats) {
    const CommandLine line =
        ParseCommandLine(words("--seats points,none,expert,cpu --table /tmp/t.bin"), ClockSeed);
    ASSERT_EQ(line.error, "");
    const SimOptions& o = line.options;
    // The kind of seat says only that the computer plays it; how it plays is kept beside it in
    // plays, under the same index.
    EXPECT_EQ(o.seats, (SeatKinds{Computer, NoPlayer, Computer, Computer}));
    EXPECT_EQ(o.plays[0], SeatPlay::Points);
    EXPECT_EQ(o.plays[2], SeatPlay::Expert);
    EXPECT_EQ(o.plays[3], SeatPlay::Classic);
    EXPECT_EQ(o.table, "/tmp/t.bin");
    EXPECT_EQ(SeatsText(o.seats, o.plays), "points,none,expert,cpu");
    // Without the plays each computer seat reads as cpu, so both arrays are needed to get back the
    // text that was given.
    EXPECT_EQ(SeatsText(o.seats), "cpu,none,cpu,cpu");
}

TEST(SimOptions, SeatsNotGivenAreEmpty) {
    const std::pair<const char*, SeatKinds> cases[] = {
        {"expert,expert", {Computer, Computer, NoPlayer, NoPlayer}},
        {"cpu", {Computer, NoPlayer, NoPlayer, NoPlayer}},
        {"none,points,cpu", {NoPlayer, Computer, Computer, NoPlayer}},
    };
    for (const auto& [seats, kinds] : cases) {
        const CommandLine line = ParseCommandLine({"--seats", seats}, ClockSeed);
        ASSERT_EQ(line.error, "") << seats;
        EXPECT_EQ(line.options.seats, kinds) << seats;
    }
    const SimOptions o = ParseCommandLine(words("--seats expert,expert"), ClockSeed).options;
    EXPECT_EQ(SeatsText(o.seats, o.plays), "expert,expert,none,none");
}

TEST(SimOptions, ReadsTheRules) {
    EXPECT_EQ(ParseCommandLine({}, ClockSeed).options.rules, DefaultRules);
    const CommandLine line =
        ParseCommandLine(words("--rules goal=2000,penalty=3x500,winner=highest"), ClockSeed);
    ASSERT_EQ(line.error, "");
    Rules expected;
    expected.Goal = 2000;
    expected.PenaltyTurns = 3;
    expected.PenaltyPoints = 500;
    expected.Winner = WinnerRule::HighestScore;
    EXPECT_EQ(line.options.rules, expected);
    EXPECT_EQ(ParseCommandLine({"--rules=bank=50"}, ClockSeed).options.rules.BankMinimum, 50);
    EXPECT_EQ(ParseCommandLine(words("--rules goal"), ClockSeed).error,
              "--rules: goal is not 1000 to 20000 in steps of 500");
}

TEST(SimOptions, HelpExplainsEveryOption) {
    const std::string help = HelpText();
    for (const char* option :
         {"--seed", "--games", "--seats", "--trace", "--summary", "--json", "--jobs", "--help",
          "--version", "--table", "--rules", "points", "expert"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}
} // namespace
