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

#include <set>

namespace {

using namespace hostile;

constexpr int SmallGoal = 8;

const WinTable& smallTable() {
    static const auto solved = SolveWinGame(GoalRules(SmallGoal), SolveOptions{});
    return *solved;
}

// The bytes of a sound table of the small goal.
const std::string& tableBytes() {
    static const std::string bytes = [] {
        const CacheHome home;
        std::string error;
        EXPECT_TRUE(SaveWinTable(smallTable(), home.File(), error)) << error;
        return FileStart(home.File(), std::size_t{1} << 24);
    }();
    return bytes;
}

class HostileTablePlace : public testing::TestWithParam<Place> {
  protected:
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
                             return std::string(info.param.name);
                         });

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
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

} // namespace
