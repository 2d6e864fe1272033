// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's loader and writer in hostile places; the programs meet the same
// places in tests/tools.

#include "HostileTablePlaces.h"
#include "ReferenceWinSolver.h"
#include "Strategy.h"
#include "WinModel.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace hostile;

// Puts the win table's loader, its writer and the search for an installed table into bad
// surroundings and checks both the answer and what is left on disk. Each test owns a CacheHome, a
// temporary folder that the environment points to until the object dies, while the solved table
// and its file bytes are made once and shared. The parameterised test spoils the place first, then
// takes a snapshot, then loads and saves, so any trace of either call shows. Others kill a writing
// child process, change the umask or change owners; those that change owners need root and skip
// themselves without it.
constexpr int SmallGoal = 8;

const WinTable& smallTable() {
    static const auto solved = SolveWinGame(GoalRules(SmallGoal), SolveOptions{});
    return *solved;
}

// The bytes of a sound table of the small goal.
const std::string& tableBytes() {
    static const std::string bytes = [] {
        // A second CacheHome may open here while a test's own is alive. It remembers the outer
        // one's variables and restores them when the lambda ends, so the two must nest and never
        // overlap in another way.
        const CacheHome home;
        std::string error;
        EXPECT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
        // Reads at most 16 MiB and shrinks the string to what was there; a table larger than that
        // would be cut short.
        return FileStart(home.File(), std::size_t{1} << 24);
    }();
    return bytes;
}

class HostileTablePlace : public testing::TestWithParam<Place> {
  protected:
    // Built anew for each place, so what one case plants is never seen by the next.
    CacheHome home;
};

TEST_P(HostileTablePlace, IsNotReadAndNotWrittenUnlessItIsADamagedTable) {
    const Place& place = GetParam();
    if (place.needsRoot && !RunningAsRoot()) GTEST_SKIP() << "needs root";
    place.make(home, tableBytes());
    const auto before = Snapshot(home.Root());

    const LoadedTable loaded = LoadWinTable(home.File(), GoalRules(SmallGoal));
    EXPECT_EQ(loaded.status, place.status) << loaded.error;
    EXPECT_EQ(loaded.table, nullptr);
    EXPECT_NE(loaded.error.find(home.Folder().string()), std::string::npos) << loaded.error;

    std::string error;
    EXPECT_EQ(SaveWinTable(smallTable(), home.File(), error), place.isTable) << error;
    if (place.isTable) {
        EXPECT_EQ(LoadWinTable(home.File(), GoalRules(SmallGoal)).status, TableStatus::Loaded);
    } else {
        EXPECT_NE(error.find(home.Folder().string()), std::string::npos) << error;
        EXPECT_EQ(Snapshot(home.Root()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, HostileTablePlace, testing::ValuesIn(Places()),
                         [](const testing::TestParamInfo<Place>& info) {
                             // The test framework accepts only letters, digits and underscores in
                             // these names, and no name twice, so new places must be named
                             // accordingly.
                             return std::string(info.param.name);
                         });

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    // Looks at this folder only, not below it. Order does not matter, as the names go into a set.
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

const std::set<std::string> TableFiles = {"win-table.bin", "win-table.bin.lock"};

// Writers killed at random moments, between making their temporary file and
// renaming it among them: the table stays whole, and the next write clears
// what they left, and only that.
TEST(WinTableWriter, WritersKilledWhileWritingLeaveNoDebrisAfterTheNextSave) {
    constexpr int Kills = 30;
    const CacheHome home;
    std::string error;
    ASSERT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
    const std::set<std::string> others = {"win-table.bin.backup", "win-table.bin.tmp.abc",
                                          "notes.tmp.ABCDEF"};
    for (const std::string& name : others)
        WriteFile(home.Folder() / name, "keep");
    std::set<std::string> expected = TableFiles;
    expected.insert(others.begin(), others.end());
    int killsThatLeftDebris = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string ignored;
            for (;;)
                SaveWinTable(smallTable(), home.File(), ignored);
        }
        usleep(static_cast<useconds_t>(2000 + 700 * kill));
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        EXPECT_EQ(LoadWinTable(home.File(), GoalRules(SmallGoal)).status, TableStatus::Loaded)
            << "after kill " << kill;
        if (entriesOf(home.Folder()) != expected) ++killsThatLeftDebris;
    }
    EXPECT_GT(killsThatLeftDebris, 0) << "no writer was caught while writing";
    ASSERT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
    EXPECT_EQ(entriesOf(home.Folder()), expected);
}

TEST(WinTableWriter, TheModeIsTheUsualOneAsTheUmaskLetsIt) {
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{022, 0644}, {077, 0600}, {027, 0640}, {0, 0644}};
    const CacheHome home;
    for (const auto& c : cases) {
        fs::remove(home.File());
        const mode_t old = umask(c.umask);
        std::string error;
        EXPECT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
        umask(old);
        struct stat info {};
        ASSERT_EQ(stat(home.File().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << "umask " << std::oct << c.umask;
    }
}

// A table saved over another keeps the mode its owner gave it, whatever the umask.
TEST(WinTableWriter, ATableSavedAgainKeepsItsMode) {
    const CacheHome home;
    std::string error;
    for (const mode_t mode : {0444, 0600, 0640}) {
        ASSERT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
        ASSERT_EQ(chmod(home.File().c_str(), mode), 0);
        const mode_t old = umask(077);
        EXPECT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
        umask(old);
        struct stat info {};
        ASSERT_EQ(stat(home.File().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(LoadWinTable(home.File(), GoalRules(SmallGoal)).status, TableStatus::Loaded);
    }
}

// Root with a user's HOME and no XDG_CACHE_HOME makes no folder of root's there.
TEST(WinTableWriter, RootMakesNoFolderInAUsersHome) {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root";
    const CacheHome home;
    const fs::path userHome = home.Root() / "home";
    fs::create_directory(userHome);
    ASSERT_EQ(lchown(userHome.c_str(), OtherUser, OtherGroup), 0);
    unsetenv("XDG_CACHE_HOME");
    setenv("HOME", userHome.c_str(), 1);
    const fs::path file = DefaultWinTablePath(DefaultRules);
    ASSERT_EQ(file, userHome / ".cache" / "rollamo" / "win-table.bin");

    std::string error;
    EXPECT_FALSE(SaveWinTable(smallTable(), file, error));
    EXPECT_NE(error.find(".cache"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(userHome));
    EXPECT_EQ(LoadWinTable(file, GoalRules(SmallGoal)).status, TableStatus::Missing);
}

TEST(WinTableWriter, MissingFoldersAreMadeForTheUserAlone) {
    const CacheHome home;
    const fs::path file = home.Root() / "a" / "b" / "win-table.bin";
    std::string error;
    ASSERT_TRUE(SaveWinTable(smallTable(), file, error)) << error;
    for (const fs::path& folder : {home.Root() / "a", home.Root() / "a" / "b"}) {
        struct stat info {};
        ASSERT_EQ(lstat(folder.c_str(), &info), 0);
        // Both new levels are checked, not only the one that holds the table.
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }
}

// The installed table comes first, from root's folder too; a damaged one is named
// and passed over, and a sound one leaves the cache alone.
TEST(InstalledWinTable, ComesBeforeTheCacheAndIsNeverTrustedWhenDamaged) {
    const CacheHome home;
    const fs::path installed = home.Root() / "installed" / "win-table.bin";
    std::string error;
    ASSERT_TRUE(SaveWinTable(smallTable(), installed, error)) << error;
    if (RunningAsRoot()) {
        ASSERT_EQ(lchown(installed.parent_path().c_str(), 0, 0), 0);
    }

    FoundTable found = FindWinTable(installed, home.File(), GoalRules(SmallGoal));
    ASSERT_NE(found.table, nullptr);
    EXPECT_TRUE(found.installed);
    EXPECT_TRUE(found.notes.empty());
    EXPECT_EQ(entriesOf(home.Folder()), std::set<std::string>{"win-table.bin.lock"});

    std::string damaged = tableBytes();
    damaged[damaged.size() / 2] ^= 0x20;
    WriteFile(installed, damaged);
    found = FindWinTable(installed, home.File(), GoalRules(SmallGoal));
    EXPECT_EQ(found.table, nullptr);
    ASSERT_EQ(found.notes.size(), 1u);
    EXPECT_NE(found.notes[0].find(installed.string()), std::string::npos) << found.notes[0];
    EXPECT_NE(found.notes[0].find("checksum"), std::string::npos) << found.notes[0];

    ASSERT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
    found = FindWinTable(installed, home.File(), GoalRules(SmallGoal));
    ASSERT_NE(found.table, nullptr);
    EXPECT_FALSE(found.installed);
    EXPECT_EQ(found.notes.size(), 1u) << "the damaged installed table is still named";

    fs::remove(installed);
    found = FindWinTable(installed, home.File(), GoalRules(SmallGoal));
    ASSERT_NE(found.table, nullptr);
    EXPECT_TRUE(found.notes.empty()) << "no installed table is no news";
}

TEST(InstalledWinTable, IsReadFromAFolderOfRootButNotOfAnotherUser) {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root";
    const CacheHome home;
    const fs::path installed = home.Root() / "installed" / "win-table.bin";
    std::string error;
    ASSERT_TRUE(SaveWinTable(smallTable(), installed, error)) << error;
    ASSERT_EQ(lchown(installed.parent_path().c_str(), OtherUser, OtherGroup), 0);
    EXPECT_EQ(LoadWinTable(installed, GoalRules(SmallGoal), TablePlace::Installed).status,
              TableStatus::Refused);
}

// The installed file itself must be as safe as its folder: root's (or the reader's
// own), and written by no one else; a table rewritten in place by another user is
// named and never used.
TEST(InstalledWinTable, IsUsedOnlyWhenNoOneElseMayHaveWrittenIt) {
    const CacheHome home;
    const fs::path installed = home.Root() / "installed" / "win-table.bin";
    std::string error;
    ASSERT_TRUE(SaveWinTable(smallTable(), installed, error)) << error;
    const struct {
        mode_t mode;
        bool used;
    } modes[] = {{0644, true},  {0444, true},  {0600, true},
                 {0664, false}, {0646, false}, {0666, false}};
    for (const auto& m : modes) {
        ASSERT_EQ(chmod(installed.c_str(), m.mode), 0);
        const LoadedTable loaded =
            LoadWinTable(installed, GoalRules(SmallGoal), TablePlace::Installed);
        EXPECT_EQ(loaded.status, m.used ? TableStatus::Loaded : TableStatus::Refused)
            << std::oct << m.mode;
        if (m.used) continue;
        EXPECT_NE(loaded.error.find(installed.string()), std::string::npos) << loaded.error;
        // The cache is then used in its place, and the installed table named.
        ASSERT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
        const FoundTable found = FindWinTable(installed, home.File(), GoalRules(SmallGoal));
        ASSERT_NE(found.table, nullptr);
        EXPECT_FALSE(found.installed);
        ASSERT_EQ(found.notes.size(), 1u);
        EXPECT_NE(found.notes[0].find("group or others"), std::string::npos) << found.notes[0];
    }
    if (!RunningAsRoot()) return;
    ASSERT_EQ(chmod(installed.c_str(), 0644), 0);
    ASSERT_EQ(lchown(installed.c_str(), OtherUser, OtherGroup), 0);
    const LoadedTable others = LoadWinTable(installed, GoalRules(SmallGoal), TablePlace::Installed);
    EXPECT_EQ(others.status, TableStatus::Refused);
    EXPECT_NE(others.error.find("another user"), std::string::npos) << others.error;
    ASSERT_EQ(lchown(installed.c_str(), 0, 0), 0);
    EXPECT_EQ(LoadWinTable(installed, GoalRules(SmallGoal), TablePlace::Installed).status,
              TableStatus::Loaded);
}

// Each set of rules has a table file of its own in the cache folder; the game's own
// keeps the name it always had.
TEST(WinTablePath, EachSetOfRulesHasItsOwnFileInTheCache) {
    const CacheHome home;
    Rules highest;
    highest.Winner = WinnerRule::HighestScore;
    Rules noPenalty;
    noPenalty.PenaltyTurns = 0;
    Rules shorter = GoalRules(100);
    shorter.EntryMinimum = 500;
    const std::vector<Rules> all{DefaultRules, highest, noPenalty, shorter};
    std::set<fs::path> paths;
    for (const Rules& r : all) {
        const fs::path path = DefaultWinTablePath(r);
        EXPECT_EQ(path.parent_path(), home.Folder());
        EXPECT_TRUE(path.filename().string().starts_with("win-table")) << path;
        EXPECT_EQ(path.extension(), ".bin") << path;
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), all.size());
    EXPECT_EQ(DefaultWinTablePath(DefaultRules), home.File());
    EXPECT_EQ(DefaultWinTablePath(shorter).filename(), "win-table-5000-350-500-5x1000-lowest.bin");
    EXPECT_EQ(DefaultWinTablePath(noPenalty).filename(), "win-table-10000-350-0-none-lowest.bin");
    EXPECT_EQ(InstalledWinTablePath(DefaultRules), SystemWinTablePath());
    EXPECT_TRUE(InstalledWinTablePath(highest).empty());
}

// The cache keeps the tables used last, eight at most; what else is in the folder stays.
TEST(WinTableCache, KeepsTheEightTablesUsedLast) {
    const CacheHome home;
    std::vector<Rules> rules;
    for (int bank = 1; bank <= CachedTablesKept + 2; ++bank) {
        Rules r = GoalRules(SmallGoal);
        r.BankMinimum = bank * PointsUnit;
        rules.push_back(r);
    }
    std::map<int, std::unique_ptr<WinTable>> tables;
    for (std::size_t i = 0; i < rules.size(); ++i)
        tables[static_cast<int>(i)] = SolveWinGame(rules[i], SolveOptions{});
    WriteFile(home.Folder() / "win-table-notes.txt", "mine");
    std::string error;
    // The first eight, each used a second after the one before.
    for (int i = 0; i < CachedTablesKept; ++i) {
        const fs::path path = DefaultWinTablePath(rules[i]);
        ASSERT_TRUE(SaveCachedWinTable(*tables[i], path, error)) << error;
        const timespec times[2] = {{1000 + i, 0}, {1000 + i, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    // The oldest found again is used again: kept.
    const FoundTable found = FindWinTable({}, DefaultWinTablePath(rules[0]), rules[0]);
    ASSERT_NE(found.table, nullptr);
    for (int i = CachedTablesKept; i < static_cast<int>(rules.size()); ++i)
        ASSERT_TRUE(SaveCachedWinTable(*tables[i], DefaultWinTablePath(rules[i]), error)) << error;
    std::set<int> kept;
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (fs::exists(DefaultWinTablePath(rules[i]))) kept.insert(static_cast<int>(i));
    EXPECT_EQ(kept, (std::set<int>{0, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(fs::exists(home.Folder() / "win-table-notes.txt"));
    for (const int i : kept)
        EXPECT_EQ(LoadWinTable(DefaultWinTablePath(rules[i]), rules[i]).status,
                  TableStatus::Loaded);
}

} // namespace
