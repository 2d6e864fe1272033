// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCommands.h"
#include "ReferenceWinSolver.h"
#include "Strategy.h"
#include "WinModel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {
// Saves a solved win table, loads it back and spoils its bytes, to pin down the file format and
// what the loader reports for a bad file. The fixture gives a test its own directory, which does
// not exist until something creates it, and one solved table that the tests share and only read.
// Loading has to ask for the goal the table was solved for, because the goal decides the file's
// size. The path test at the end needs no table; it changes the environment of the whole process
// and puts it back.
constexpr int SmallGoal = 8;

class WinTableFile : public testing::Test {
  protected:
    std::filesystem::path dir;

    void SetUp() override {
        // The process id and the test name together keep the directories apart when several tests
        // or several runs share the temporary folder.
        dir = std::filesystem::temp_directory_path() /
              ("rollamo-win-table-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an earlier run that died before TearDown may have left a
        // directory of this very name. Removing one that does not exist is not an error.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static const WinTable& table() {
        static const auto solved = SolveWinGame(GoalRules(SmallGoal), SolveOptions{});
        return *solved;
    }

    std::filesystem::path saved() {
        // None of these three folders exists yet, so the save also has to create them.
        const auto path = dir / "cache" / "rollamo" / "win-table.bin";
        std::string error;
        EXPECT_TRUE(SaveWinTable(table(), path, error)) << error;
        return path;
    }

    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::filesystem::path& path, const std::string& content) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anyone loads it. It creates no folders, so the parent must exist.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
};

TEST_F(WinTableFile, ASavedTableLoadsAsItWas) {
    const auto path = saved();
    const LoadedTable loaded = LoadWinTable(path, GoalRules(SmallGoal));
    ASSERT_EQ(loaded.status, TableStatus::Loaded) << loaded.error;
    const WinTable::Data& a = table().Tables();
    const WinTable::Data& b = loaded.table->Tables();
    EXPECT_EQ(b.turnStart, a.turnStart);
    EXPECT_EQ(b.lastTurn, a.lastTurn);
    EXPECT_EQ(loaded.table->Report().sweeps, table().Report().sweeps);
    EXPECT_EQ(loaded.table->FirstSeatWinChance(), table().FirstSeatWinChance());
    EXPECT_EQ(std::filesystem::file_size(path), read(path).size());
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_TRUE(entry.path() == path || entry.path().filename() == "win-table.bin.lock")
            << "no temporary file is left beside it: " << entry.path();
}

TEST_F(WinTableFile, AFileThatIsNotExactlyRightIsNeverUsed) {
    const auto path = saved();
    const std::string good = read(path);
    struct Case {
        const char* what;
        std::optional<std::string> content; // nothing: no file at all
        TableStatus status;
    };
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    std::string otherVersion = good;
    otherVersion[16] ^= 0x01; // the format version, after the magic
    const Case cases[] = {
        {"missing", std::nullopt, TableStatus::Missing},
        {"empty", "", TableStatus::Damaged},
        {"truncated", good.substr(0, good.size() - 1), TableStatus::Damaged},
        {"longer", good + "x", TableStatus::Damaged},
        {"one bit changed", flipped, TableStatus::Damaged},
        {"not a table", std::string(good.size(), 'R'), TableStatus::Damaged},
        {"another format version", otherVersion, TableStatus::Stale},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        if (c.content) write(path, *c.content);
        const LoadedTable loaded = LoadWinTable(path, GoalRules(SmallGoal));
        EXPECT_EQ(loaded.status, c.status) << c.what;
        EXPECT_EQ(loaded.table, nullptr) << c.what;
        EXPECT_FALSE(loaded.error.empty()) << c.what;
    }
    write(path, good);
    EXPECT_EQ(LoadWinTable(path, DefaultRules).status, TableStatus::Damaged)
        << "solved for another goal, so of another size, and not read";
}

// A table of other rules is never used: of another size it is not even read; of
// the same size its header names the rules it was solved for.
TEST_F(WinTableFile, ATableOfOtherRulesIsRefusedAndNamed) {
    Rules cheaper = GoalRules(SmallGoal);
    cheaper.PenaltyPoints = 500;
    Rules highest = GoalRules(SmallGoal);
    highest.Winner = WinnerRule::HighestScore;
    const auto path = dir / "cache" / "rollamo" / "win-table.bin";
    std::string error;
    const auto other = SolveWinGame(cheaper, SolveOptions{});
    ASSERT_TRUE(SaveWinTable(*other, path, error)) << error;
    EXPECT_EQ(LoadWinTable(path, cheaper).status, TableStatus::Loaded);
    const LoadedTable sameSize = LoadWinTable(path, GoalRules(SmallGoal));
    EXPECT_EQ(sameSize.status, TableStatus::Damaged);
    EXPECT_EQ(sameSize.table, nullptr);
    EXPECT_NE(sameSize.error.find(path.string()), std::string::npos) << sameSize.error;
    EXPECT_NE(sameSize.error.find("other rules (goal 400, bank 350, no entry, penalty 5x500"),
              std::string::npos)
        << sameSize.error;
    const LoadedTable otherSize = LoadWinTable(path, highest);
    EXPECT_EQ(otherSize.status, TableStatus::Damaged);
    EXPECT_NE(otherSize.error.find("not a win table of these rules"), std::string::npos)
        << otherSize.error;
    // The rules are checked as the rest is: a header changed to other rules fails.
    std::string bytes = read(path);
    bytes[4 * 8] ^= 0x01; // the bank minimum
    write(path, bytes);
    EXPECT_EQ(LoadWinTable(path, cheaper).status, TableStatus::Damaged);
}

// The same bytes on every machine: little-endian words, the header's fields (the
// rules among them, in points) in their places, the first chance right after it.
TEST_F(WinTableFile, TheFileIsLittleEndianWordsWhateverTheMachine) {
    const std::string bytes = read(saved());
    auto word = [&bytes](std::size_t index) {
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[index * 8 + i]);
        return value;
    };
    const WinTable::Data& d = table().Tables();
    ASSERT_EQ(bytes.size() % 8, 0u);
    EXPECT_EQ(bytes.substr(0, 16), "RollamoWinTable\n");
    EXPECT_EQ(word(2), std::uint64_t{3} | std::uint64_t{SmallGoal * PointsUnit} << 32)
        << "version and goal";
    EXPECT_EQ(word(4), std::uint64_t{350}) << "bank minimum and no entry minimum";
    EXPECT_EQ(word(5), std::uint64_t{5} | std::uint64_t{1000} << 32) << "penalty";
    EXPECT_EQ(word(6), std::uint64_t{0}) << "the lowest score wins";
    EXPECT_EQ(word(7), d.StateCount());
    EXPECT_EQ(word(8), d.LastTurnCount());
    EXPECT_EQ(word(11), std::bit_cast<std::uint64_t>(d.turnStart[0][0]));
    EXPECT_EQ(word(bytes.size() / 8 - 2), std::bit_cast<std::uint64_t>(d.lastTurn.back()));
}

TEST_F(WinTableFile, SavingWhereNoFileCanBeIsAnErrorNotACrash) {
    std::filesystem::create_directories(dir);
    // A regular file stands where the save needs a folder, so the path below it cannot be created,
    // not even by root.
    write(dir / "plain-file", "x");
    std::string error;
    EXPECT_FALSE(SaveWinTable(table(), dir / "plain-file" / "win-table.bin", error));
    EXPECT_FALSE(error.empty());
}

TEST(WinTablePath, TheCacheFolderFromTheEnvironment) {
    struct Case {
        const char* cache;
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me/rollamo/win-table.bin"},
        {nullptr, "/home/me", "/home/me/.cache/rollamo/win-table.bin"},
        {"", "/home/me", "/home/me/.cache/rollamo/win-table.bin"},
        {"relative/cache", "/home/me", "/home/me/.cache/rollamo/win-table.bin"},
        {nullptr, nullptr, ""},
        {"relative", "also-relative", ""},
    };
    const char* cacheWas = std::getenv("XDG_CACHE_HOME");
    const char* homeWas = std::getenv("HOME");
    const std::optional<std::string> cacheKept =
        cacheWas ? std::optional<std::string>(cacheWas) : std::nullopt;
    const std::optional<std::string> homeKept =
        homeWas ? std::optional<std::string>(homeWas) : std::nullopt;
    auto set = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        set("XDG_CACHE_HOME", c.cache);
        set("HOME", c.home);
        EXPECT_EQ(DefaultWinTablePath(DefaultRules).string(), c.path)
            << (c.cache ? c.cache : "unset") << " / " << (c.home ? c.home : "unset");
    }
    set("XDG_CACHE_HOME", cacheKept ? cacheKept->c_str() : nullptr);
    set("HOME", homeKept ? homeKept->c_str() : nullptr);
}
} // namespace
