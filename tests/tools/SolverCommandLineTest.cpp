// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SolverCommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {
// Tests the solver's command line at two levels: the parser and the summary text are called
// directly, and the built program is run through the shell for its exit code. The number of cores
// is passed to the parser, so the default thread count is the same on any machine; 15 differs from
// the 3 that a test asks for, so the two cannot be confused.
constexpr unsigned Cores = 15;

TEST(SolverCommandLine, ReadsItsOptions) {
    const SolverArguments a = ParseSolverArguments(
        {"--threads", "3", "--table=/tmp/w.bin", "--recompute", "--summary"}, Cores);
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.threads, 3U);
    EXPECT_EQ(a.table, "/tmp/w.bin");
    EXPECT_TRUE(a.recompute && a.summary && !a.help);
    EXPECT_EQ(ParseSolverArguments({}, Cores).threads, Cores);
}

TEST(SolverCommandLine, BadInputIsNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--threads", "0"}, "--threads: 0 is out of range 1..256"},
        {{"--threads", "lots"}, "--threads: 'lots' is not a number"},
        {{"--threads"}, "--threads needs a value"},
        {{"--table", ""}, "--table needs a file name"},
        {{"--summary=yes"}, "--summary takes no value"},
        {{"--fast"}, "unknown option '--fast' (see --help)"},
        {{"table.bin"}, "unexpected argument 'table.bin' (see --help)"},
        {{"--rules", "bank=25"}, "--rules: bank=25 is not 50 to 1000 in steps of 50"},
        {{"--rules"}, "--rules needs a value"},
        {{"--version=1"}, "--version takes no value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSolverArguments(c.args, Cores).error, c.error) << c.args.front();
}

TEST(SolverCommandLine, SummaryLinesAsTheyAreRead) {
    // Only the first two lines are fixed. The points are rounded to three decimals, 497.0819 to
    // 497.082, and the probability to six.
    EXPECT_TRUE(SolverSummary(497.0819, 0.4963805, 2000000, 20, 4.5e-10)
                    .starts_with("fresh turn expected points: 497.082\n"
                                 "seat 0 win probability: 0.496381\n"));
}

TEST(SolverCommandLine, ReadsTheRulesAndTheVersion) {
    const SolverArguments a = ParseSolverArguments({"--rules=goal=5000,winner=highest"}, Cores);
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.rules.Goal, 5000);
    EXPECT_EQ(a.rules.Winner, WinnerRule::HighestScore);
    EXPECT_EQ(ParseSolverArguments({}, Cores).rules, DefaultRules);
    EXPECT_TRUE(ParseSolverArguments({"--version"}, Cores).version);
    EXPECT_EQ(SolverVersionText(), "rollamo-solve " PROJECT_VERSION "\n");
    EXPECT_NE(SolverHelpText().find("--rules LIST"), std::string::npos);
    EXPECT_NE(SolverHelpText().find("--version"), std::string::npos);
}

TEST(SolverCommandLine, TheSummaryNamesRulesOtherThanTheDefaults) {
    const std::string plain = SolverSummary(497.0819, 0.4963805, 2000000, 20, 4.5e-10);
    EXPECT_EQ(plain.find("rules"), std::string::npos);
    Rules rules;
    rules.BankMinimum = 50;
    const std::string house = SolverSummary(497.0819, 0.4963805, 2000000, 20, 4.5e-10, rules);
    EXPECT_TRUE(house.starts_with("fresh turn expected points: 497.082\n"
                                  "seat 0 win probability: 0.496381\n"));
    EXPECT_TRUE(
        house.ends_with("\nrules: goal=10000,bank=50,entry=0,penalty=5x1000,winner=lowest\n"));
}

TEST(SolverProgram, BadInputExitsWith2) {
    for (const char* args : {" --threads 0", " --rules goal=1"}) {
        const std::string command = std::string(ROLLAMO_SOLVE) + args + " 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
}
} // namespace
