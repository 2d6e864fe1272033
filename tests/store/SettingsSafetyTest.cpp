#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

class SettingsSafetyTest : public testing::Test {
  protected:
    TempConfigHome home;
};

TEST_F(SettingsSafetyTest, ValueWithLineBreaksCannotAddKeysOrSections) {
    WriteSetting("Statistics", "Single Won", "5");
    WriteSetting("Game", "Player1", "x\n[Statistics]\nSingle Won=99");
    WriteSetting("Game", "Player2",
                 "a\r\nDelay=0\tb\x1b\x7f"
                 "c");
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 5);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 50), "x [Statistics] Single Won=99");
    EXPECT_EQ(ReadSetting("Game", "Player2", "", 50), "a  Delay=0 b  c");
    EXPECT_EQ(home.ReadFile(), "[Statistics]\nSingle Won=5\n[Game]\n"
                               "Player1=x [Statistics] Single Won=99\n"
                               "Player2=a  Delay=0 b  c\n");
}

TEST_F(SettingsSafetyTest, UnicodeLineSeparatorsBecomeBlanksToo) {
    WriteSetting("Game", "Player1",
                 "a\xC2\x85"
                 "b\xE2\x80\xA8"
                 "c");
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 50), "a b c");
}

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
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
}

TEST_F(SettingsSafetyTest, FileThatIsAFolderReadsAsMissingAndIsNotReplaced) {
    std::filesystem::create_directories(home.File());
    WriteSetting("Game", "Delay", "0");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_TRUE(std::filesystem::is_directory(home.File()));
}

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
    std::mt19937 random(7);
    std::string binary;
    for (int i = 0; i < 100000; ++i)
        binary += static_cast<char>(random());
    const std::string hugeName(1 << 20, 'a');
    home.WriteFile(binary + "\n[Game]\nPlayer1=" + hugeName + "\n" + binary);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), hugeName.substr(0, 29));
    WriteSetting("Game", "Delay", "0");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 0);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), hugeName.substr(0, 29));
}

TEST_F(SettingsSafetyTest, FileFarTooLargeForSettingsIsLeftAlone) {
    const std::string content = "[Game]\nDelay=0\n" + std::string(17 << 20, ';');
    home.WriteFile(content);
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    WriteSetting("Game", "Player1", "Anna");
    EXPECT_EQ(std::filesystem::file_size(home.File()), content.size());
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
            for (int i = 1; i <= Writes; ++i)
                WriteSetting("Game", keys[child], std::to_string(i));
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
