// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who may write the settings file where: the store still reads, but writes
// nothing and makes nothing, in places that are not the user's own.

#include "FolderSnapshot.h"
#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// An unprivileged user and group that own nothing of ours ("nobody").
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

// The effective user decides, because changing a file's owner to somebody else normally takes
// root's rights.
bool RunningAsRoot() {
    return geteuid() == 0;
}

// lchown acts on a link itself, not on its target, so callers pass the real file or folder when
// that is what should change hands. The default group of -1 leaves the group as it is. A failed
// ASSERT ends this helper only, not the test that called it.
void SetOwner(const fs::path& path, uid_t user, gid_t group = static_cast<gid_t>(-1)) {
    ASSERT_EQ(lchown(path.c_str(), user, group), 0) << path;
}

// Unlike lchown above, chmod follows links. It also ignores the umask, so the mode is exactly the
// one given.
void SetMode(const fs::path& path, mode_t mode) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// One situation in which the store must not write. makePlace runs when the settings file and its
// lock already exist, and turns that ordinary state into the refused one.
struct RefusedPlace {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string_view name;
    bool needsRoot;
    std::function<void(const TempConfigHome&)> makePlace;
    // The folder itself is refused, so its file is not read either: the defaults hold.
    bool folderRefused = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
// raw bytes.
void PrintTo(const RefusedPlace& place, std::ostream* out) {
    *out << place.name;
}

// Entries that leave out the last field have folderRefused false: the write is refused, but the
// value read is only required to stay the same. For the two file modes at the end, a missing write
// bit would not by itself stop a rename over the file, since that needs rights on the folder
// alone, nor would it stop root.
const RefusedPlace RefusedPlaces[] = {
    {"FolderOfAnotherUser", true,
     [](const TempConfigHome& home) {
         SetOwner(home.Root(), OtherUser);
         SetOwner(home.Folder(), OtherUser);
     },
     true},
    {"FileOfAnotherUser", true,
     [](const TempConfigHome& home) { SetOwner(home.File(), OtherUser); }},
    {"NoFolderYetInAnotherUsersConfigFolder", true,
     [](const TempConfigHome& home) {
         fs::remove_all(home.Folder());
         SetOwner(home.Root(), OtherUser);
     }},
    {"LinkedFolderOfAnotherUser", true,
     [](const TempConfigHome& home) {
         const fs::path shared = home.Root() / "shared";
         fs::rename(home.Folder(), shared);
         fs::create_directory_symlink(shared, home.Folder());
         // The real folder gets the other owner while the link stays ours, so looking at the link
         // alone would not reveal it.
         SetOwner(shared, OtherUser);
     },
     true},
    {"LinkToFileOfAnotherUser", true,
     [](const TempConfigHome& home) {
         const fs::path other = home.Root() / "other.ini";
         fs::rename(home.File(), other);
         fs::create_symlink(other, home.File());
         SetOwner(other, OtherUser);
     }},
    {"FolderWritableByGroup", false,
     [](const TempConfigHome& home) { SetMode(home.Folder(), 0770); }, true},
    {"FolderWritableByOthers", false,
     [](const TempConfigHome& home) { SetMode(home.Folder(), 01777); }, true},
    {"PlantedLockLink", false,
     [](const TempConfigHome& home) {
         // The lock from the earlier write must go before a link can take its name. The folder
         // "outside" exists but "outside/lock" does not, so opening the lock through the link with
         // creation allowed would make a file there, which the snapshot would show.
         const fs::path lock = home.Folder() / "rollamo.ini.lock";
         fs::remove(lock);
         fs::create_directory(home.Root() / "outside");
         fs::create_symlink(home.Root() / "outside" / "lock", lock);
     }},
    {"LinkToNothing", false,
     [](const TempConfigHome& home) {
         // The same trap for the settings file: the link's target is absent but could be created,
         // because its folder exists.
         fs::create_directory(home.Root() / "outside");
         fs::remove(home.File());
         fs::create_symlink(home.Root() / "outside" / "rollamo.ini", home.File());
     }},
    // A link planted in a shared folder in place of ours, to a folder of the user's
    // own elsewhere, would take the file and its lock there.
    {"LinkedFolderOfOurOwn", false,
     [](const TempConfigHome& home) {
         const fs::path elsewhere = home.Root() / "elsewhere";
         fs::rename(home.Folder(), elsewhere);
         fs::create_directory_symlink(elsewhere, home.Folder());
     },
     true},
    {"ReadOnlyFile", false, [](const TempConfigHome& home) { SetMode(home.File(), 0444); }},
    {"FileWithoutOwnersWriteBit", false,
     [](const TempConfigHome& home) { SetMode(home.File(), 0466); }},
};

class RefusedPlaceTest : public testing::TestWithParam<RefusedPlace> {
  protected:
    TempConfigHome home;
};

TEST_P(RefusedPlaceTest, ReadsOnlyFromItsOwnFolderAndWritesAndMakesNothing) {
    if (GetParam().needsRoot && !RunningAsRoot()) GTEST_SKIP() << "needs root";
    home.WriteFile("[Game]\nDelay=0\n");
    WriteSetting("Game", "Delay", "0"); // makes the lock file, as any earlier write has
    GetParam().makePlace(home);
    // Read after makePlace, so this is what the store makes of the changed place. The file holds 0
    // and the default is 2, which tells a read file from a refused one.
    const std::int32_t before = ReadSettingNumber("Game", "Delay", "2", 10);
    if (GetParam().folderRefused) {
        EXPECT_EQ(before, 2) << "the default, not the file's 0";
    }
    // Taken after the setup and the first read, so any difference found later comes from the two
    // writes below.
    const auto entries = Snapshot(home.Root());

    // One write changes a key the file already has and the other adds a key, so both kinds must be
    // refused.
    WriteSetting("Game", "Delay", "5");
    WriteSetting("Game", "Player1", "Anna");

    EXPECT_EQ(Snapshot(home.Root()), entries);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), before);
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedPlaceTest, testing::ValuesIn(RefusedPlaces),
                         [](const testing::TestParamInfo<RefusedPlace>& info) {
                             // Test names need a std::string, and string_view does not convert to
                             // one implicitly.
                             return std::string(info.param.name);
                         });

// Root in a user's folder neither takes the file over nor trusts what another
// user may have put there: it reads the defaults.
TEST(SettingsOwner, RootReadsTheDefaultsInAUsersFolderAndLeavesItsFile) {
    if (!RunningAsRoot()) GTEST_SKIP() << "needs root";
    TempConfigHome home;
    home.WriteFile("[Game]\nPlayer1=Anna\nDelay=7\n[Statistics]\nSingle Won=999\n");
    // Every level is given away, so none of them still belongs to root. The reads below must then
    // return the passed defaults "", 2 and 0 instead of Anna, 7 and 999.
    for (const fs::path& path : {home.Root(), home.Folder(), home.File()})
        SetOwner(path, OtherUser, OtherGroup);
    const auto entries = Snapshot(home.Root());
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 0);
    WriteSetting("Game", "Player1", "Root");
    EXPECT_EQ(Snapshot(home.Root()), entries);
}

// A write that puts a new file in place of the old one would give it a default mode and group
// unless both are carried over.
TEST(SettingsOwner, ReplacedFileKeepsItsModeAndGroup) {
    TempConfigHome home;
    home.WriteFile("[Game]\nDelay=0\n");
    SetMode(home.File(), 0640);
    // Without root, a file can only be given to a group the process belongs to, so the test falls
    // back to its own group.
    const gid_t group = RunningAsRoot() ? OtherGroup : getegid();
    SetOwner(home.File(), geteuid(), group);
    WriteSetting("Game", "Delay", "2");
    struct stat info {};
    ASSERT_EQ(stat(home.File().c_str(), &info), 0);
    // The mask removes the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "0", 10), 2);
}

TEST(SettingsOwner, RelativeHomeIsIgnored) {
    TempConfigHome home;
    const fs::path oldFolder = fs::current_path();
    const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    // A relative HOME would resolve against the working directory, so moving into the empty root
    // makes anything created there visible to is_empty.
    fs::current_path(home.Root());
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "relative-home", 1);
    WriteSetting("Game", "Delay", "0");
    // With no XDG_CONFIG_HOME and no usable HOME there is no place left for the file: the write of
    // 0 is lost and the default 2 comes back.
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_TRUE(fs::is_empty(home.Root()));
    setenv("HOME", oldHome.c_str(), 1);
    // The working directory is shared by the whole process, and it must be left before home is
    // destroyed.
    fs::current_path(oldFolder);
}

} // namespace
