// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

namespace {

// Puts the store under strain with values and names that imitate file syntax, damaged or oversized
// files, places that cannot be written, killed writers and processes writing at once. Each test
// starts from a fresh TempConfigHome and checks both what the store reads back and what is left on
// disk. The process tests fork children that share that folder with the parent, which waits for a
// child to end before judging the result. Between writes the folder should hold just the settings
// file and its lock.
class SettingsSafetyTest : public testing::Test {
  protected:
    TempConfigHome home;
};

TEST_F(SettingsSafetyTest, ValueWithLineBreaksCannotAddKeysOrSections) {
    WriteSetting("Statistics", "Single Won", "5");
    WriteSetting("Game", "Player1", "x\n[Statistics]\nSingle Won=99");
    // Each control character becomes one blank: \r\n gives two, the tab one, and \x1b\x7f two
    // more. The literal is split so that the c is not read as a third hex digit.
    WriteSetting("Game", "Player2",
                 "a\r\nDelay=0\tb\x1b\x7f"
                 "c");
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 5);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 50), "x [Statistics] Single Won=99");
    EXPECT_EQ(ReadSetting("Game", "Player2", "", 50), "a  Delay=0 b  c");
    // The reads alone could miss an extra [Statistics] section, because the first one of that name
    // counts. The exact bytes show that no line was added.
    EXPECT_EQ(home.ReadFile(), "[Statistics]\nSingle Won=5\n[Game]\n"
                               "Player1=x [Statistics] Single Won=99\n"
                               "Player2=a  Delay=0 b  c\n");
}

// U+0085 takes two bytes and U+2028 three, yet each turns into a single blank, so the replacement
// works on characters and not on bytes.
TEST_F(SettingsSafetyTest, UnicodeLineSeparatorsBecomeBlanksToo) {
    WriteSetting("Game", "Player1",
                 "a\xC2\x85"
                 "b\xE2\x80\xA8"
                 "c");
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 50), "a b c");
}

// A key "Single Won=99" would be stored as "Single Won=99=x" and read back as a value of Single
// Won. Such names, names with line breaks or a closing bracket, and empty names are refused before
// even the file is made.
TEST_F(SettingsSafetyTest, NamesThatCouldBeTakenForOtherLinesAreNotWritten) {
    WriteSetting("Statistics", "Single Won=99", "x");
    WriteSetting("Statistics]\n[Game", "Delay", "0");
    WriteSetting("Game", "Delay\nSingle Won", "0");
    WriteSetting("", "Delay", "0");
    WriteSetting("Game", "", "0");
    EXPECT_FALSE(std::filesystem::exists(home.File()));
}

TEST_F(SettingsSafetyTest, WriteWhereNoFolderCanBeMadeIsLostSilently) {
    // Root may write anywhere, but no one can make a folder inside a regular file.
    const std::filesystem::path blocker = home.Root() / "not-a-folder";
    std::ofstream(blocker) << "x";
    setenv("XDG_CONFIG_HOME", (blocker / "config").c_str(), 1);
    WriteSetting("Game", "Delay", "0");
    // The failed write reports nothing to the caller. It shows only in the next read, which
    // returns the default.
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
}

// A folder with the settings file's name counts as no file for reading, and a write must not
// remove it to make room.
TEST_F(SettingsSafetyTest, FileThatIsAFolderReadsAsMissingAndIsNotReplaced) {
    std::filesystem::create_directories(home.File());
    WriteSetting("Game", "Delay", "0");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_TRUE(std::filesystem::is_directory(home.File()));
}

// The first write creates the file and the second replaces it, so both paths have to clean up.
TEST_F(SettingsSafetyTest, WriteLeavesNoTemporaryFileBehind) {
    WriteSetting("Game", "Delay", "0");
    WriteSetting("Game", "Player1", "Anna");
    for (const auto& entry : std::filesystem::directory_iterator(home.Folder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "rollamo.ini" || name == "rollamo.ini.lock") << name;
    }
}

TEST_F(SettingsSafetyTest, LinkedFileIsWrittenWhereItLives) {
    const std::filesystem::path real = home.Root() / "dotfiles.ini";
    std::ofstream(real) << "[Game]\nDelay=0\n";
    std::filesystem::create_directories(home.Folder());
    std::filesystem::create_symlink(real, home.File());
    WriteSetting("Game", "Player1", "Anna");
    EXPECT_TRUE(std::filesystem::is_symlink(home.File()));
    EXPECT_EQ(home.ReadFile(), "[Game]\nDelay=0\nPlayer1=Anna\n");
}

TEST_F(SettingsSafetyTest, BinaryContentAndHugeLinesReadWithoutHarm) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string binary;
    for (int i = 0; i < 100000; ++i)
        binary += static_cast<char>(random());
    const std::string hugeName(1 << 20, 'a');
    // The line break after the first block makes sure [Game] starts a line of its own, whatever
    // byte the block ends with.
    home.WriteFile(binary + "\n[Game]\nPlayer1=" + hugeName + "\n" + binary);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), hugeName.substr(0, 29));
    WriteSetting("Game", "Delay", "0");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 0);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), hugeName.substr(0, 29));
}

TEST_F(SettingsSafetyTest, FileFarTooLargeForSettingsIsLeftAlone) {
    // 17 << 20 is 17825792 bytes, above the limit of 16777216 used in the next test. The file is
    // then neither read, so Delay gives the default 2, nor rewritten.
    const std::string content = "[Game]\nDelay=0\n" + std::string(17 << 20, ';');
    home.WriteFile(content);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    WriteSetting("Game", "Player1", "Anna");
    EXPECT_EQ(std::filesystem::file_size(home.File()), content.size());
}

TEST_F(SettingsSafetyTest, WriteThatWouldPassTheReadingLimitIsNotMade) {
    constexpr std::size_t ReadingLimit = std::size_t{16} << 20;
    const std::string fits = "abcde";
    const std::string head = "[Game]\nPlayer1=\n;";
    // Sized so that the five letters of fits fill the limit exactly: 17 bytes of head, 16777193 of
    // x and one line break make 16777211, and 5 more give 16777216. That write is still made,
    // while the six-letter name would pass the limit by one byte and must leave Player1 empty.
    const std::string content =
        head + std::string(ReadingLimit - head.size() - fits.size() - 1, 'x') + "\n";
    const struct {
        std::string name;
        bool written;
    } cases[] = {{fits, true}, {fits + "f", false}};
    for (const auto& c : cases) {
        home.WriteFile(content);
        WriteSetting("Game", "Player1", c.name);
        EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), c.written ? c.name : "") << c.name;
        EXPECT_EQ(std::filesystem::file_size(home.File()),
                  c.written ? ReadingLimit : content.size());
    }
}

// Returns bare names in a set, so comparisons do not depend on the order in which the folder lists
// them.
std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

const std::set<std::string> SettingsFiles = {"rollamo.ini", "rollamo.ini.lock"};

TEST_F(SettingsSafetyTest, TemporaryFilesLeftByKilledWritersAreRemovedByTheNextWrite) {
    home.WriteFile("[Game]\nDelay=0\n");
    // The writer's names end in exactly six letters or digits. The other list misses that pattern
    // narrowly, with three, with seven, and with a hyphen among six.
    const std::set<std::string> stale = {"rollamo.ini.tmp.a1B2c3", "rollamo.ini.tmp.ZZZZZZ"};
    // Only the writer's own names: a user's backup or other file stays.
    const std::set<std::string> others = {"rollamo.ini.backup", "rollamo.ini.tmp.abc",
                                          "rollamo.ini.tmp.a1B2c3d", "rollamo.ini.tmp.a-B2c3",
                                          "notes.txt"};
    for (const auto& names : {stale, others}) {
        for (const std::string& name : names)
            std::ofstream(home.Folder() / name) << std::string(1000, 'x');
    }
    // "Folder" has six letters and fits the pattern, but a folder is not the writer's to remove,
    // so it must stay.
    std::filesystem::create_directory(home.Folder() / "rollamo.ini.tmp.Folder");

    WriteSetting("Game", "Delay", "2");

    std::set<std::string> expected = others;
    expected.insert(SettingsFiles.begin(), SettingsFiles.end());
    expected.insert("rollamo.ini.tmp.Folder");
    EXPECT_EQ(FolderEntries(home.Folder()), expected);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "0", 10), 2);
}

// Writers of a large file killed at random moments: the file stays whole, and
// the next write clears what they left.
TEST_F(SettingsSafetyTest, WritersKilledWhileWritingLeaveTheFileWholeAndNoDebris) {
    constexpr int Kills = 40;
    // A megabyte of filler makes each write long enough to be interrupted halfway.
    home.WriteFile("[Game]\nDelay=0\n;" + std::string(1 << 20, 'x') + "\n");
    int killsThatLeftDebris = 0;
    // The counter hides the function kill, which is why the call below is written ::kill.
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n)
                WriteSetting("Game", "Player1", std::to_string(n));
        }
        // Once the child is writing (on a busy machine it may take a while to
        // start), at moments spread over several writes, each some milliseconds long.
        for (int poll = 0; poll < 10000 && FolderEntries(home.Folder()) == SettingsFiles; ++poll)
            usleep(1000);
        // Waits 0 to 7 milliseconds in turn, so 40 rounds use each delay five times.
        usleep(static_cast<useconds_t>(1000 * (kill % 8)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        // No child writes Delay, so anything but 0 means the file was lost or cut short; a missing
        // key would give 2.
        EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 0) << "after kill " << kill;
        if (FolderEntries(home.Folder()) != SettingsFiles) ++killsThatLeftDebris;
    }
    // Guards against a hollow pass: if no kill ever hit a write halfway, the rounds above have
    // proved nothing about it.
    EXPECT_GT(killsThatLeftDebris, 0) << "no writer was caught while writing";
    WriteSetting("Game", "Player2", "Anna");
    EXPECT_EQ(FolderEntries(home.Folder()), SettingsFiles);
}

// Each child writes its own key many times while the other does the same.
TEST_F(SettingsSafetyTest, TwoProcessesWritingAtOnceLoseNoKey) {
    constexpr int Writes = 300;
    const std::array<const char*, 2> keys = {"Player1", "Player2"};
    WriteSetting("Statistics", "Single Won", "7");
    std::array<pid_t, 2> children{};
    for (std::size_t child = 0; child < children.size(); ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            // Every write takes in the whole file, so a process working from an outdated copy
            // would put back an old value of the other's key. Both keys must end at 300.
            for (int i = 1; i <= Writes; ++i)
                WriteSetting("Game", keys[child], std::to_string(i));
            // _exit skips destructors and GoogleTest's own ending, so the child cannot tidy away
            // the folder the parent still uses.
            _exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* key : keys)
        EXPECT_EQ(ReadSettingNumber("Game", key, "0", 10), Writes) << key;
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 7);
}

} // namespace
