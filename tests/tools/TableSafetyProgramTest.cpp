// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// rollamo-sim and rollamo-solve in hostile places for their table: a clean
// message and exit code, never a signal or a hang, and a file that is not a
// table left as it was. They run built with a small goal, so that a table they
// refuse is solved again at once.

#include "HostileTablePlaces.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace hostile;

constexpr auto RunLimit = std::chrono::minutes(1);
constexpr int BadCommandLine = 2;
const std::vector<std::string> ExpertGames = {"--seed", "1",       "--games",
                                              "2",      "--seats", "expert,cpu,none,none"};

std::string readAll(const fs::path& path) {
    return FileStart(path, std::size_t{1} << 20);
}

// Runs program with args in the environment as it is now, its output caught in scratch.
ProgramRun runProgram(const char* program, std::vector<std::string> args, const fs::path& scratch) {
    return RunProgram(program, std::move(args), scratch / "out", scratch / "err", RunLimit);
}

// A sound table of the small goal, as the tools write it.
const std::string& tableBytes() {
    static const std::string bytes = [] {
        const CacheHome home;
        const fs::path scratch = home.Root();
        const ProgramRun solved = runProgram(ROLLAMO_SOLVE_SMALL_GOAL, {}, scratch);
        EXPECT_EQ(solved.exitCode, 0) << solved.err;
        return FileStart(home.File(), std::size_t{1} << 24);
    }();
    return bytes;
}

// Scratch files of the runs go beside the cache folder, outside what is compared.
class HostileProgramPlace : public testing::TestWithParam<Place> {
  protected:
    void SetUp() override {
        if (GetParam().needsRoot && !RunningAsRoot()) GTEST_SKIP() << "needs root";
        std::string pattern = (fs::temp_directory_path() / "rollamo-table-runs-XXXXXX").string();
        scratch = mkdtemp(pattern.data());
        GetParam().make(home, tableBytes());
        before = Snapshot(home.Root());
    }
    void TearDown() override { fs::remove_all(scratch); }

    // The table was replaced by a sound one when it was a damaged table, else nothing changed.
    void expectOnlyADamagedTableReplaced() {
        if (GetParam().isTable) {
            EXPECT_EQ(readAll(home.File()), tableBytes());
        } else {
            EXPECT_EQ(Snapshot(home.Root()), before);
        }
    }

    CacheHome home;
    fs::path scratch;
    std::map<std::string, FolderEntry> before;
};

TEST_P(HostileProgramPlace, SimPlaysFromATableInMemoryWhenTheCacheIsHostile) {
    const ProgramRun sim = runProgram(ROLLAMO_SIM_SMALL_GOAL, ExpertGames, scratch);
    EXPECT_EQ(sim.exitCode, 0) << sim.err;
    EXPECT_EQ(std::ranges::count(sim.out, '\n'), 2) << sim.out;
    EXPECT_NE(sim.err.find(home.Folder().string()), std::string::npos) << sim.err;
    expectOnlyADamagedTableReplaced();
}

TEST_P(HostileProgramPlace, AChosenFileThatIsNotATableIsNamedAndLeftAlone) {
    std::vector<std::string> args = ExpertGames;
    args.insert(args.end(), {"--table", home.File().string()});
    const ProgramRun sim = runProgram(ROLLAMO_SIM_SMALL_GOAL, args, scratch);
    const ProgramRun solve =
        runProgram(ROLLAMO_SOLVE_SMALL_GOAL, {"--table", home.File().string()}, scratch);
    if (GetParam().isTable) {
        EXPECT_EQ(sim.exitCode, 0) << sim.err;
        EXPECT_EQ(solve.exitCode, 0) << solve.err;
    } else {
        // Named before anything is solved: the file, or the folder that is refused as a whole.
        const std::string named = GetParam().folderRefused ? "the folder " + home.Folder().string()
                                                           : home.File().string();
        EXPECT_EQ(sim.exitCode, BadCommandLine) << sim.err;
        EXPECT_TRUE(sim.err.starts_with("rollamo-sim: " + named)) << sim.err;
        EXPECT_EQ(std::ranges::count(sim.err, '\n'), 1) << sim.err;
        EXPECT_EQ(sim.out, "");
        EXPECT_EQ(solve.exitCode, BadCommandLine) << solve.err;
        EXPECT_TRUE(solve.err.starts_with("rollamo-solve: " + named)) << solve.err;
        EXPECT_EQ(std::ranges::count(solve.err, '\n'), 1) << solve.err;
    }
    expectOnlyADamagedTableReplaced();
}

INSTANTIATE_TEST_SUITE_P(Places, HostileProgramPlace, testing::ValuesIn(Places()),
                         [](const testing::TestParamInfo<Place>& info) {
                             return std::string(info.param.name);
                         });

class TableWriterProgram : public testing::Test {
  protected:
    CacheHome home;
};

// The built solver, goal and all: the file is looked at before anything is solved.
TEST_F(TableWriterProgram, TheSolverRefusesATextFileBeforeSolving) {
    const fs::path notes = home.Root() / "notes.txt";
    WriteFile(notes, "my notes, keep them!\n");
    const auto before = Snapshot(home.Root());
    const ProgramRun solve = runProgram(ROLLAMO_SOLVE, {"--table", notes.string()}, home.Folder());
    EXPECT_EQ(solve.exitCode, BadCommandLine);
    EXPECT_NE(solve.err.find(notes.string()), std::string::npos) << solve.err;
    fs::remove(home.Folder() / "out");
    fs::remove(home.Folder() / "err");
    EXPECT_EQ(Snapshot(home.Root()), before);
}

TEST_F(TableWriterProgram, WhatAKilledWriterLeftIsClearedByTheNextSave) {
    const fs::path stale = home.Folder() / "win-table.bin.tmp.Ab12Cd";
    const fs::path other = home.Folder() / "win-table.bin.tmp.notes";
    WriteFile(stale, std::string(4096, 'x'));
    WriteFile(other, "keep");
    const ProgramRun sim = runProgram(ROLLAMO_SIM_SMALL_GOAL, ExpertGames, home.Root());
    EXPECT_EQ(sim.exitCode, 0) << sim.err;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(readAll(home.File()), tableBytes());
}

TEST_F(TableWriterProgram, TheTableTakesTheModeTheUmaskLets) {
    const mode_t old = umask(077);
    const ProgramRun sim = runProgram(ROLLAMO_SIM_SMALL_GOAL, ExpertGames, home.Root());
    umask(old);
    EXPECT_EQ(sim.exitCode, 0) << sim.err;
    struct stat info {};
    ASSERT_EQ(stat(home.File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(TableWriterProgram, RootWithAUsersHomeSolvesInMemoryAndMakesNothingThere) {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root";
    const fs::path userHome = home.Root() / "home";
    fs::create_directory(userHome);
    ASSERT_EQ(lchown(userHome.c_str(), OtherUser, OtherGroup), 0);
    unsetenv("XDG_CACHE_HOME");
    setenv("HOME", userHome.c_str(), 1);
    const ProgramRun sim = runProgram(ROLLAMO_SIM_SMALL_GOAL, ExpertGames, home.Folder());
    EXPECT_EQ(sim.exitCode, 0) << sim.err;
    EXPECT_EQ(std::ranges::count(sim.out, '\n'), 2);
    EXPECT_EQ(sim.err.find("solving"), 0u) << sim.err;
    EXPECT_NE(sim.err.find("warning: the folder " + (userHome / ".cache" / "rollamo").string() +
                           " cannot be made by this user"),
              std::string::npos)
        << sim.err;
    EXPECT_TRUE(fs::is_empty(userHome));
}

} // namespace
