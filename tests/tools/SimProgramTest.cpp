// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the built rollamo-sim as a user would.
#include "ProgramStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using SimRun = ProgramRun;

// The process id and the test's name keep test processes that run side by side out of each other's
// files. Within one test the same word gives the same path, so its runs must follow one another.
// Call it only while a test is running: current_test_info() is null otherwise.
std::filesystem::path tempPath(const std::string& what) {
    const std::string tag = std::to_string(::getpid()) + "-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return std::filesystem::temp_directory_path() / ("rollamo-sim-" + what + "-" + tag);
}

// Starts rollamo-sim with `files` set up for it; returns its process, or -1.
pid_t startSim(std::vector<std::string> args, const posix_spawn_file_actions_t& files) {
    return StartProgram(ROLLAMO_SIM, std::move(args), files);
}

// A run of the games asked for ends well within a minute.
SimRun runSim(std::vector<std::string> args) {
    return RunProgram(ROLLAMO_SIM, std::move(args), tempPath("out"), tempPath("err"),
                      std::chrono::minutes(1));
}

std::vector<std::string> withRules(std::vector<std::string> args, const std::string& rules) {
    args.insert(args.end(), {"--rules", rules});
    return args;
}

// Works on its own copy of the arguments, so the caller's list stays as it was and each job count
// is added to the same base, never "--jobs 4 --jobs 15".
std::vector<std::string> withJobs(std::vector<std::string> args, int jobs) {
    args.insert(args.end(), {"--jobs", std::to_string(jobs)});
    return args;
}

TEST(SimProgram, TheSameCommandPrintsTheSameBytesForAnyNumberOfJobs) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--seed", "99", "--games", "400", "--seats", "cpu,cpu,cpu,cpu",
                                   "--trace"},
          std::vector<std::string>{"--seed", "3", "--games", "2000", "--seats",
                                   "none,cpu,none,cpu"},
          std::vector<std::string>{"--seed", "3", "--games", "2000", "--summary", "--json"}}) {
        // Runs without --jobs, which means one job; the later runs are measured against this
        // output.
        const SimRun first = runSim(args);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        EXPECT_EQ(first.err, "");
        EXPECT_FALSE(first.out.empty());
        // The same command again comes first: if this fails, the output is not repeatable at all
        // and the job counts are not to blame.
        EXPECT_EQ(runSim(args).out, first.out);
        for (int jobs : {4, 15})
            EXPECT_EQ(runSim(withJobs(args, jobs)).out, first.out) << jobs;
    }
}

TEST(SimProgram, SeatsThatPlayForPointsPrintTheSameBytesForAnyNumberOfJobs) {
    // Three seats that need no table: an expert seat reads it in games of any size.
    const std::vector<std::string> args{"--seed", "7",       "--games",
                                        "300",    "--seats", "points,cpu,points,none"};
    const SimRun first = runSim(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(std::ranges::count(first.out, '\n'), 300);
    EXPECT_EQ(runSim(withJobs(args, 4)).out, first.out);
}

TEST(SimProgram, PrintsOneLinePerGameFromTheFirstSeedOn) {
    const SimRun run = runSim({"--seed", "10", "--games", "3"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::ranges::count(run.out, '\n'), 3);
    EXPECT_TRUE(run.out.starts_with("seed=10 rounds="));
    // The newline ties the match to the start of a line and the blank ends the number, so a seed
    // of 110 would not pass for 11. The first line has no newline before it and is checked with
    // starts_with.
    EXPECT_NE(run.out.find("\nseed=11 "), std::string::npos);
    EXPECT_NE(run.out.find("\nseed=12 "), std::string::npos);

    // With no arguments the seed comes from the clock, so only the number of lines can be known:
    // one game by default.
    const SimRun clockSeeded = runSim({});
    ASSERT_EQ(clockSeeded.exitCode, 0);
    EXPECT_EQ(std::ranges::count(clockSeeded.out, '\n'), 1);
}

TEST(SimProgram, HelpAndVersionGoToStandardOutput) {
    const SimRun help = runSim({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: rollamo-sim"));
    EXPECT_EQ(help.err, "");
    // The usage part ends at the first blank line. If there is none, find() gives npos and
    // substr() takes the whole text.
    const std::string usage = help.out.substr(0, help.out.find("\n\n"));
    for (const char* option : {"--table FILE", "--help", "--version", "--jobs J"})
        EXPECT_NE(usage.find(option), std::string::npos) << option << " in\n" << usage;

    const SimRun version = runSim({"--version", "--games", "3"});
    EXPECT_EQ(version.exitCode, 0);
    // PROJECT_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    // The exact match also shows that --version wins over --games 3.
    EXPECT_EQ(version.out, "rollamo-sim " PROJECT_VERSION "\n") << "and no games played";
    EXPECT_EQ(version.err, "");
}

TEST(SimProgram, BadInputGetsOneLineOnStandardErrorAndExitCode2) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"--games", "many"},
                                               {"--games", "0"},
                                               {"--seed", "4294967296"},
                                               {"--jobs"},
                                               {"--seats", "cpu,cpu,none,none,cpu"},
                                               {"--rules", "goal=5"},
                                               {"--rules", "house=1"},
                                               {"--rules", "penalty=3x"},
                                               {"--seats", "cpu,robot,none,none"},
                                               {"--table"},
                                               {"--table", ""},
                                               {"--table="},
                                               {"--seats", "none,none,none,none"},
                                               {"--games", "5", "extra"}}) {
        const SimRun run = runSim(args);
        SCOPED_TRACE(args.front());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("rollamo-sim: "));
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1);
        EXPECT_TRUE(run.err.ends_with("\n"));
    }
}

TEST(SimProgram, HouseRulesChangeTheGamesAndTheDefaultsNamedChangeNothing) {
    const std::vector<std::string> games{"--seed", "7", "--games", "200", "--seats", "cpu,cpu"};
    const SimRun plain = runSim(games);
    const SimRun named = runSim(withRules(games, "goal=10000,bank=350,entry=0,penalty=5x1000"));
    ASSERT_EQ(plain.exitCode, 0);
    EXPECT_EQ(named.out, plain.out);
    const SimRun shortGame = runSim(withRules(games, "goal=2000"));
    ASSERT_EQ(shortGame.exitCode, 0);
    EXPECT_NE(shortGame.out, plain.out);
    EXPECT_EQ(std::ranges::count(shortGame.out, '\n'), 200);
    EXPECT_EQ(runSim(withJobs(withRules(games, "goal=2000"), 3)).out, shortGame.out);

    std::vector<std::string> summary = withRules(games, "penalty=none,winner=highest");
    summary.push_back("--summary");
    const SimRun told = runSim(summary);
    EXPECT_NE(told.out.find("\nrules          goal=10000,bank=350,entry=0,penalty=none,"
                            "winner=highest\n"),
              std::string::npos)
        << told.out;
    EXPECT_EQ(told.out.find("failed turns   mean 0.00 "), std::string::npos)
        << "without a penalty failed turns are still counted";
}

// Runs rollamo-sim writing to `out`, doing `whileRunning` meanwhile.
SimRun runSimWritingTo(std::vector<std::string> args, int out,
                       const std::function<void()>& whileRunning = {}) {
    const auto errPath = tempPath("err");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy made as descriptor 1 does not inherit the close-on-exec flag, so callers can open
    // `out` with O_CLOEXEC and the program still gets it as its standard output, and only there.
    posix_spawn_file_actions_adddup2(&files, out, 1);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const pid_t pid = startSim(std::move(args), files);
    posix_spawn_file_actions_destroy(&files);
    // Has to come before the wait: a program writing to a pipe blocks once the pipe is full, and
    // would sit there until the time limit if nobody read from it.
    if (whileRunning) whileRunning();
    SimRun run;
    run.exitCode = ExitCodeWithin(pid, std::chrono::minutes(1));
    // Read after the program has ended, when its message is complete.
    run.err = ReadWholeFile(errPath);
    std::filesystem::remove(errPath);
    return run;
}

// Failed output gives exit code 1, apart from the 2 that stands for a bad command line.
void expectWriteFailure(const SimRun& run) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "rollamo-sim: could not write the output\n");
}

TEST(SimProgram, AFullDiskGetsOneLineOnStandardErrorAndExitCode1) {
    // On Linux a write to this device fails with ENOSPC, as on a disk with no room left.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    // Covers both long and short output. The billion games show that a run gives up at the failed
    // write instead of playing on, with one job and with four; the help and the summary are so
    // short that the error may appear only when buffered output is flushed at the end.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"--games", "1000000000"},
                                               {"--games", "1000000000", "--jobs", "4"},
                                               {"--games", "3", "--summary"}}) {
        SCOPED_TRACE(args.back());
        expectWriteFailure(runSimWritingTo(args, full));
    }
    ::close(full);
}

TEST(SimProgram, AReaderThatHasGoneEndsTheRunAtTheFirstFailedWrite) {
    // rollamo-sim --games 1000000000 | head -1, with SIGPIPE ignored: the
    // program inherits the ignored signal, so its write fails instead.
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(::pipe2(pipeEnds.data(), O_CLOEXEC), 0);
    const int readEnd = pipeEnds[0];
    const int writeEnd = pipeEnds[1];
    const auto oldAction = std::signal(SIGPIPE, SIG_IGN);
    std::string firstLine;
    const SimRun run =
        runSimWritingTo({"--seed", "10", "--games", "1000000000", "--jobs", "4"}, writeEnd, [&] {
            ::close(writeEnd);
            char c = 0;
            while (::read(readEnd, &c, 1) == 1 && c != '\n')
                firstLine += c;
            ::close(readEnd);
        });
    std::signal(SIGPIPE, oldAction);
    EXPECT_TRUE(firstLine.starts_with("seed=10 rounds=")) << firstLine;
    expectWriteFailure(run);
}
} // namespace
