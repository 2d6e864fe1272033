// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Exercises ReadSetting, ReadSettingNumber and WriteSetting against a real settings file and
// compares returned values or the file's exact bytes. The fixture gives every test a fresh
// TempConfigHome. A test either puts raw text there with home.WriteFile and reads it back through
// the store, or writes through the store and inspects the bytes with home.ReadFile. The place of
// the file is taken from environment variables, which the whole process shares, so a test that
// changes HOME has to put it back.
class SettingsFileTest : public testing::Test {
  protected:
    TempConfigHome home;
};

// One row of the cutting table: stored goes into the file whole, capacity is the fourth argument
// of ReadSetting, and expected is what must come back.
struct CutCase {
    std::string stored;
    int capacity;
    std::string expected;
};

class CapacityTest : public SettingsFileTest, public testing::WithParamInterface<CutCase> {};

// WriteSetting takes no capacity, so the cut can only happen on reading. Capacity 30 returns at
// most 29 characters, as if one place were kept for a terminator.
TEST_P(CapacityTest, ReadsAtMostCapacityLessOneCharacters) {
    WriteSetting("Game", "Player1", GetParam().stored);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", GetParam().capacity), GetParam().expected);
}

// 26 + 23 = 49 letters, well beyond the 29 that capacity 30 lets through.
const std::string Letters49 = "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvw";
const std::string Umlaut = "\xC3\xBC"; // ü

// The rows sit on the edges: 29 letters fit capacity 30 and the 30th is dropped. Characters count,
// not bytes: 28 letters plus one umlaut are 29 characters in 30 bytes and must come back whole.
// Two three-byte euro signs likewise fit capacity 3. Capacity 1 leaves room for nothing, and zero
// or a negative number gives an empty string too.
INSTANTIATE_TEST_SUITE_P(
    Names, CapacityTest,
    testing::Values(CutCase{Letters49.substr(0, 29), 30, Letters49.substr(0, 29)},
                    CutCase{Letters49.substr(0, 30), 30, Letters49.substr(0, 29)},
                    CutCase{Letters49, 30, Letters49.substr(0, 29)},
                    // A two-byte character counts as one.
                    CutCase{Letters49.substr(0, 28) + Umlaut, 30, Letters49.substr(0, 28) + Umlaut},
                    CutCase{Letters49.substr(0, 28) + Umlaut + Umlaut, 30,
                            Letters49.substr(0, 28) + Umlaut},
                    CutCase{"\xE2\x82\xAC\xE2\x82\xAC", 3, "\xE2\x82\xAC\xE2\x82\xAC"}, // €€
                    CutCase{"\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC"}, CutCase{"Anna", 1, ""},
                    CutCase{"Anna", 0, ""}, CutCase{"Anna", -5, ""}));

TEST_F(SettingsFileTest, DefaultIsCutLikeAStoredValue) {
    EXPECT_EQ(ReadSetting("Game", "Player1", Letters49, 30), Letters49.substr(0, 29));
}

TEST_F(SettingsFileTest, DefaultOnlyWhenFileSectionOrKeyIsMissing) {
    EXPECT_EQ(ReadSetting("Game", "Delay", "2", 10), "2") << "no file";
    home.WriteFile("[Game]\nPlayer1=Anna\n");
    EXPECT_EQ(ReadSetting("Statistics", "Single Won", "0", 10), "0") << "no section";
    EXPECT_EQ(ReadSetting("Game", "Delay", "2", 10), "2") << "no key";

    // A key that is present with nothing after the equals sign is not missing. Its text is empty
    // instead of "Bob", and its number is 0 instead of the default 9999.
    home.WriteFile("[Game]\nPlayer1=\n[Statistics]\nMinLost Points=\n");
    EXPECT_EQ(ReadSetting("Game", "Player1", "Bob", 30), "");
    EXPECT_EQ(ReadSetting("Statistics", "MinLost Points", "9999", 10), "");
    EXPECT_EQ(ReadSettingNumber("Statistics", "MinLost Points", "9999", 10), 0);
}

// Each key exists only in the other section. A search that ran past the section's end, or ignored
// headers, would return 0 and 4 instead of the defaults 2 and 0.
TEST_F(SettingsFileTest, KeyOfAnotherSectionIsNotFound) {
    home.WriteFile("[Statistics]\nDelay=0\n[Game]\nSingle Won=4\n");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 2);
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 0);
}

TEST_F(SettingsFileTest, FirstWriteCreatesFolderAndFile) {
    // Without this check the test could pass on a folder that was already there.
    ASSERT_FALSE(std::filesystem::exists(home.Folder()));
    WriteSetting("Game", "Delay", "2");
    EXPECT_EQ(home.ReadFile(), "[Game]\nDelay=2\n");
}

// The second write of Player1 replaces the line instead of adding another, and a section not yet
// present goes to the end of the file.
TEST_F(SettingsFileTest, WrittenValueIsSeenByTheNextRead) {
    WriteSetting("Game", "Player1", "Anna");
    WriteSetting("Game", "Player1", "Bob");
    WriteSetting("Statistics", "Single Won", "3");
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "Bob");
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 3);
    EXPECT_EQ(home.ReadFile(), "[Game]\nPlayer1=Bob\n[Statistics]\nSingle Won=3\n");
}

TEST_F(SettingsFileTest, WriteKeepsEveryOtherLineByteForByte) {
    // The last line deliberately has no line end, so changing Single Lost and adding Most Turns
    // after it must supply one.
    const std::string before = "; kept as it is\n"
                               "\n"
                               "[Game]\n"
                               "Player1 =  Anna  \n"
                               "   # another comment\n"
                               "Player2=Bob\n"
                               "not a key line\n"
                               "\n"
                               "[Statistics]\n"
                               "Single Won=3\n"
                               "Single Lost = 4";
    home.WriteFile(before);

    // Only the value is exchanged: the blanks around the equals sign stay, while the blanks after
    // the old value go with it.
    WriteSetting("Game", "Player1", "Clara");
    WriteSetting("Statistics", "Single Lost", "5");
    // A new key goes right after the last key line of its section, here Player2=Bob, and so before
    // "not a key line" and the blank line.
    WriteSetting("Game", "Delay", "0");
    WriteSetting("Statistics", "Most Turns", "12");
    WriteSetting("Other", "Key", "value");

    EXPECT_EQ(home.ReadFile(), "; kept as it is\n"
                               "\n"
                               "[Game]\n"
                               "Player1 =  Clara\n"
                               "   # another comment\n"
                               "Player2=Bob\n"
                               "Delay=0\n"
                               "not a key line\n"
                               "\n"
                               "[Statistics]\n"
                               "Single Won=3\n"
                               "Single Lost = 5\n"
                               "Most Turns=12\n"
                               "[Other]\n"
                               "Key=value\n");
}

// Reading strips a surrounding pair of double quotes, so a lone or unmatched quote has to survive
// the round trip as well. The other names resemble a key line, a comment and a header.
TEST_F(SettingsFileTest, ValuesThatLookLikeOtherLinesComeBackAsWritten) {
    const std::string names[] = {"\"", "'Bob\"", "x = y", "; not a comment", "[Game]"};
    for (const std::string& name : names) {
        WriteSetting("Game", "Player1", name);
        EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), name);
    }
}

// A settings file as the Windows program and a text editor on Windows leave it.
const std::string WindowsFile = "\xEF\xBB\xBF; written on Windows\r\n"
                                "[GAME]\r\n"
                                "  player1 = \"Anna Maria\" \r\n"
                                "Player2\t=\tJ\xFCrgen\r\n"
                                "PLAYER3=Z\xC3\xBC"
                                "beyir\r\n"
                                "Delay = 0\r\n"
                                "\r\n"
                                "[ statistics ]\r\n"
                                "single won=3.7\r\n";

// Names match without regard to case or surrounding blanks, so "[ statistics ]" answers to
// "Statistics". The byte order mark does no harm, quotes around a value are dropped, and 3.7 read
// as a number gives 3.
TEST_F(SettingsFileTest, WindowsFileReadsByItsNames) {
    home.WriteFile(WindowsFile);
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "Anna Maria");
    EXPECT_EQ(ReadSetting("Game", "Player2", "", 30), "J\xC3\xBCrgen")
        << "code page 1252 becomes UTF-8";
    // The literal is split because b and e are hex digits and would otherwise be taken into the
    // \xBC escape.
    EXPECT_EQ(ReadSetting("Game", "Player3", "", 30), "Z\xC3\xBC"
                                                      "beyir")
        << "UTF-8 stays";
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "2", 10), 0);
    EXPECT_EQ(ReadSettingNumber("Statistics", "Single Won", "0", 10), 3);
}

// Added lines take the file's \r\n. Untouched lines keep their quotes, blanks and the byte order
// mark, while the rewritten Player2 changes from code page 1252 to UTF-8 and keeps its tabs.
TEST_F(SettingsFileTest, WindowsFileKeepsItsLineEnds) {
    home.WriteFile(WindowsFile);
    WriteSetting("Statistics", "Single Won", "4");
    WriteSetting("Game", "Player4", "Dora");
    WriteSetting("Game", "Player2", "J\xC3\xBCrgen");
    WriteSetting("Other", "Key", "1");
    EXPECT_EQ(home.ReadFile(), "\xEF\xBB\xBF; written on Windows\r\n"
                               "[GAME]\r\n"
                               "  player1 = \"Anna Maria\" \r\n"
                               "Player2\t=\tJ\xC3\xBCrgen\r\n"
                               "PLAYER3=Z\xC3\xBC"
                               "beyir\r\n"
                               "Delay = 0\r\n"
                               "Player4=Dora\r\n"
                               "\r\n"
                               "[ statistics ]\r\n"
                               "single won=4\r\n"
                               "[Other]\r\n"
                               "Key=1\r\n");
}

// "[game]" matches "[Game]" but comes second, so its Player1 is not found, its Delay stays
// untouched, and Player2 is added to the first section.
TEST_F(SettingsFileTest, FirstOfRepeatedSectionsCountsForReadAndWrite) {
    home.WriteFile("[Game]\nDelay=0\n[game]\nDelay=2\nPlayer1=Anna\n");
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "") << "not in the first [Game]";
    WriteSetting("Game", "Delay", "2");
    WriteSetting("Game", "Player2", "Bob");
    EXPECT_EQ(home.ReadFile(), "[Game]\nDelay=2\nPlayer2=Bob\n[game]\nDelay=2\nPlayer1=Anna\n");
}

TEST_F(SettingsFileTest, LastLineWithoutLineEndGetsOneBeforeANewLine) {
    // A lone \r at the end of the file counts as half a line end: it is completed to \r\n, not
    // followed by a second one. The new line then ends the same way as the rest.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"[Game]\nDelay=0", "[Game]\nDelay=0\nPlayer1=Anna\n"},
        {"[Game]\r\nDelay=0\r", "[Game]\r\nDelay=0\r\nPlayer1=Anna\r\n"},
        {"[Game]\r", "[Game]\r\nPlayer1=Anna\r\n"},
    };
    for (const auto& c : cases) {
        home.WriteFile(c.before);
        WriteSetting("Game", "Player1", "Anna");
        EXPECT_EQ(home.ReadFile(), c.after) << c.before;
    }
}

TEST_F(SettingsFileTest, HomeConfigFolderWhenXdgConfigHomeIsUnsetEmptyOrRelative) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", home.Root().c_str(), 1);
    const std::filesystem::path file = home.Root() / ".config" / "rollamo" / "rollamo.ini";
    for (const char* xdg : {"", "relative/folder"}) {
        setenv("XDG_CONFIG_HOME", xdg, 1);
        // Each round writes a different value, so the final read of 2 shows that the second write
        // reached the same file.
        WriteSetting("Game", "Delay", xdg[0] == '\0' ? "0" : "2");
        EXPECT_TRUE(std::filesystem::exists(file)) << xdg;
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ReadSettingNumber("Game", "Delay", "", 10), 2);
    EXPECT_FALSE(std::filesystem::exists("relative"));
    // The checks above are EXPECTs, which do not end the test, so this line is reached even when
    // one fails.
    setenv("HOME", oldHome.c_str(), 1);
}

} // namespace
