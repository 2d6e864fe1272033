// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings files as the Windows program and Windows editors leave them: the
// file's bytes, one read or write, and what Windows returns or leaves behind.

#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace std::string_literals;

// Runs a table of settings files through ReadSetting or WriteSetting and compares the result byte
// for byte. Each case holds the file's starting content, one call and the expected text, which is
// the value for a read and the whole file for a write. The parameterised test writes the file into
// a fresh temporary folder, makes the call that the variant holds and checks the outcome. Two
// further tests make several calls on one file, to show that values survive being read and written
// back.
struct Read {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
    // One more than the number of characters that can come back: 3 gives two of three emoji, and 5
    // gives "Anna" from a quoted "Anna Maria", as the quotes go before the cut.
    int capacity;
};

struct Write {
    std::string_view section;
    std::string_view key;
    // The text as the caller passes it, outer blanks included; the expected file shows what is
    // left of it.
    std::string_view text;
};

struct WindowsCase {
    std::string_view name;
    // Owning strings, because many contents are joined at run time and some hold NUL bytes. Empty
    // means that no file exists before the call.
    std::string file;
    std::variant<Read, Write> call;
    // For a write this covers untouched lines too. Where a CR file has an empty line ended by LF
    // at the insertion point, the new line ends in CR LF, since a lone CR would merge with that LF
    // and swallow the empty line.
    std::string expected; // the text read, or the file after the write
};

// Puts the byte order mark first, then each 16-bit unit as two bytes: ü, U+00FC, becomes FC 00 in
// little endian and 00 FC in big endian. Units are not checked for pairing, so the cases can build
// files with lone surrogates.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string LittleEndian(std::u16string_view text) {
    return Utf16(text, false);
}

std::string BigEndian(std::u16string_view text) {
    return Utf16(text, true);
}

// Capacity 30 leaves room for 29 characters, the length that the long names below are built to.
constexpr Read Player1{"Game", "Player1", "default", 30};
constexpr Read Delay{"Game", "Delay", "2", 10};

// 29 letters but 38 bytes in UTF-8, so a limit that counted bytes would cut it short.
const std::string German29 = "Jürgen Müller-Lüdenschöß ÄÖÜä";
const std::string Cyrillic20 = "АБВГДЕЖЗИКЛМНОПРСТУФ";
// The cut case adds one more letter to these 29 and expects exactly this string back. Both parts
// must be defined above the table, which is filled in order of definition when the program starts.
const std::string Cyrillic29 = Cyrillic20 + "ХЦЧШЩЫЭЮЯ";

// Some literals are split after an escape because the next letter would be read as part of it: the
// B of "Brien" is a hex digit, and a 2 after \0 would make another octal escape. Contents with a
// NUL need the s suffix, or the string would end at the NUL. Names become test names, so they must
// be unique and made of letters and digits.
const WindowsCase Cases[] = {
    // Capacity counts characters.
    {"GermanNameOf29Letters", "[Game]\r\nPlayer1=" + German29 + "\r\n", Player1, German29},
    {"CyrillicNameOf20Letters", "[Game]\r\nPlayer1=" + Cyrillic20 + "\r\n", Player1, Cyrillic20},
    {"CyrillicNameCutAfter29Letters", "[Game]\r\nPlayer1=" + Cyrillic29 + "Я\r\n", Player1,
     Cyrillic29},
    {"OldTextNameOf29Letters",
     "[Game]\r\nPlayer1=J\xFCrgen M\xFCller-L\xFC"
     "densch\xF6\xDF \xC4\xD6\xDC\xE4\r\n",
     Player1, German29},
    {"CharacterBeyondTheBasicPlaneCountsOnce", "[Game]\nPlayer1=😀😀😀\n",
     Read{"Game", "Player1", "", 3}, "😀😀"},
    {"NumberKeepsNineCharacters", "[Game]\nDelay=1234567890\n", Delay, "123456789"},

    // Old 8-bit text is code page 1252.
    {"CzechName", "[Game]\r\nPlayer1=Tom\xE1\x9A\r\n", Player1, "Tomáš"},
    {"IrishName",
     "[Game]\r\nPlayer1=O\x92"
     "Brien\r\n",
     Player1, "O’Brien"},
    {"Row80To9F",
     "[Game]\r\nPlayer1=\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
     "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\r\n",
     Read{"Game", "Player1", "", 33},
     "€\xC2\x81‚ƒ„…†‡ˆ‰Š‹Œ\xC2\x8DŽ\xC2\x8F\xC2\x90‘’“”•–—˜™š›œ\xC2\x9DžŸ"},
    {"Utf8TextStaysUtf8",
     "[Game]\r\nPlayer1=Z\xC3\xBC"
     "beyir\r\n",
     Player1, "Zübeyir"},
    {"WriteKeepsOldTextOfOtherKeys",
     "[Game]\r\nPlayer1=Tom\xE1\x9A\r\nPlayer2=O\x92"
     "Brien\r\n",
     Write{"Game", "Player1", "Tomáš"},
     "[Game]\r\nPlayer1=Tomáš\r\nPlayer2=O\x92"
     "Brien\r\n"},

    // One pair of matching outer quotes is dropped; writes are trimmed and unquoted.
    {"SingleQuotes", "[Game]\nPlayer1='Bob'\n", Player1, "Bob"},
    {"DoubleQuotes", "[Game]\nPlayer1=\"Bob\"\n", Player1, "Bob"},
    {"OnlyOnePairOfQuotes", "[Game]\nPlayer1=\"\"Bob\"\"\n", Player1, "\"Bob\""},
    {"QuotesThatDoNotMatch", "[Game]\nPlayer1='Bob\"\n", Player1, "'Bob\""},
    {"LoneQuote", "[Game]\nPlayer1='\n", Player1, "'"},
    {"EmptyQuotesAreAnEmptyValue", "[Game]\nPlayer1=''\n", Player1, ""},
    {"BlanksInsideQuotesStay", "[Game]\nPlayer1= \" Bob \" \n", Player1, " Bob "},
    {"QuotesGoBeforeTheCut", "[Game]\nPlayer1=\"Anna Maria\"\n", Read{"Game", "Player1", "", 5},
     "Anna"},
    {"WriteTrimsOuterBlanks", "[Game]\nPlayer1=Bob\n", Write{"Game", "Player1", " \t Anna  "},
     "[Game]\nPlayer1=Anna\n"},
    {"WriteOfBlanksOnlyLeavesItEmpty", "", Write{"Game", "Player1", "   "}, "[Game]\nPlayer1=\n"},
    {"WriteAddsNoQuotes", "", Write{"Game", "Player1", "\"Bob\""}, "[Game]\nPlayer1=\"Bob\"\n"},

    // A lone CR ends a line.
    {"LoneCrLineEnds", "[Game]\rPlayer1=Anna\rDelay=0\r", Delay, "0"},
    {"MixedLineEnds", "[Game]\r\nPlayer1=Anna\rPlayer2=Bob\nDelay=0", Delay, "0"},
    {"WriteReplacesInCrFile", "[Game]\rPlayer1=Anna\rDelay=0\r", Write{"Game", "Player1", "Bob"},
     "[Game]\rPlayer1=Bob\rDelay=0\r"},
    {"WriteAddsBeforeAnEmptyLineOfOtherLineEnd", "[Game]\rDelay=0\n\n[Other]\rKey=1\r",
     Write{"Game", "Player1", "Anna"}, "[Game]\rDelay=0\nPlayer1=Anna\r\n\n[Other]\rKey=1\r"},
    {"WriteInTheMiddleKeepsTheLineEndBefore", "[Game]\nDelay=0\r[Other]\n",
     Write{"Game", "Player1", "Anna"}, "[Game]\nDelay=0\rPlayer1=Anna\n[Other]\n"},
    {"WriteAddsWithCrLineEnds", "[Game]\rDelay=0", Write{"Statistics", "Single Won", "1"},
     "[Game]\rDelay=0\r[Statistics]\rSingle Won=1\r"},

    // The first copy of a section, and of a key in it, counts.
    {"KeyOnlyInLaterCopyIsMissing", "[Game]\nDelay=0\n[Statistics]\n[Game]\nPlayer1=Anna\n",
     Player1, "default"},
    {"FirstCopyOfSectionIsRead", "[Game]\nDelay=0\n[Statistics]\n[Game]\nDelay=2\n", Delay, "0"},
    {"FirstCopyOfKeyIsRead", "[Game]\nDelay=0\nDelay=2\n", Delay, "0"},
    {"WriteGoesToFirstCopyOfSection", "[Game]\nDelay=0\n[Statistics]\n[Game]\nPlayer1=Anna\n",
     Write{"Game", "Player1", "Bob"},
     "[Game]\nDelay=0\nPlayer1=Bob\n[Statistics]\n[Game]\nPlayer1=Anna\n"},
    {"WriteChangesFirstCopyOfKey", "[Game]\nDelay=0\nDelay=0\n", Write{"Game", "Delay", "2"},
     "[Game]\nDelay=2\nDelay=0\n"},

    // A NUL ends a value.
    {"NulEndsValue", "[Game]\nPlayer1=Bob\0by\n"s, Player1, "Bob"},
    {"BlanksBeforeNulDoNotCount", "[Game]\nPlayer1=Bob \0 x\n"s, Player1, "Bob"},
    {"NulFirstIsAnEmptyValue", "[Game]\nPlayer1=\0Bob\n"s, Player1, ""},
    {"NumberBeforeNul",
     "[Game]\nDelay=0\0"
     "2\n"s,
     Delay, "0"},
    {"WriteReplacesTheWholeLine", "[Game]\nPlayer1=Bob\0by\nDelay=0\n"s,
     Write{"Game", "Player1", "Anna"}, "[Game]\nPlayer1=Anna\nDelay=0\n"},

    // UTF-16 files stay UTF-16.
    {"LittleEndianRead", LittleEndian(u"[Game]\r\nPlayer1=Jürgen\r\n"), Player1, "Jürgen"},
    {"BigEndianRead", BigEndian(u"[Game]\r\nPlayer1=Jürgen\r\n"), Player1, "Jürgen"},
    {"SurrogatePairIsOneCharacter", LittleEndian(u"[Game]\r\nPlayer1=😀😀😀\r\n"),
     Read{"Game", "Player1", "", 3}, "😀😀"},
    {"LoneSurrogateReadsAsReplacement",
     LittleEndian(u"[Game]\r\nPlayer1=A" + std::u16string(1, 0xD800) + u"B\r\n"), Player1,
     "A\xEF\xBF\xBD"
     "B"},
    {"LittleEndianWrite", LittleEndian(u"[Game]\r\nDelay=0\r\nPlayer2=Zoë 😀\r\n"),
     Write{"Game", "Player1", "Jürgen"},
     LittleEndian(u"[Game]\r\nDelay=0\r\nPlayer2=Zoë 😀\r\nPlayer1=Jürgen\r\n")},
    {"BigEndianWrite", BigEndian(u"[Game]\r\nDelay=0\r\n"), Write{"Statistics", "Single Won", "1"},
     BigEndian(u"[Game]\r\nDelay=0\r\n[Statistics]\r\nSingle Won=1\r\n")},
    {"WriteKeepsLoneSurrogatesOfOtherLines",
     LittleEndian(u"[Game]\r\nPlayer2=" + std::u16string(1, 0xDC00) + u"\r\nDelay=0\r\n"),
     Write{"Game", "Delay", "2"},
     LittleEndian(u"[Game]\r\nPlayer2=" + std::u16string(1, 0xDC00) + u"\r\nDelay=2\r\n")},
    {"WriteKeepsOddLastByte", LittleEndian(u"[Game]\r\n") + "x", Write{"Game", "Delay", "0"},
     LittleEndian(u"[Game]\r\nDelay=0\r\n") + "x"},
};

// GoogleTest finds this by argument type and prints the case name on failure instead of a dump of
// the struct's bytes.
void PrintTo(const WindowsCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowsFileTest : public testing::TestWithParam<WindowsCase> {
  protected:
    // Built anew for each case, so no case sees a file that another one wrote.
    TempConfigHome home;
};

TEST_P(WindowsFileTest, ReadsAndWritesAsWindowsDid) {
    const WindowsCase& c = GetParam();
    // Without this check the cases that start from nothing would test an empty file instead of a
    // missing one.
    if (!c.file.empty()) home.WriteFile(c.file);
    // get_if gives null when the variant holds the other type, so the else branch can only be a
    // Write.
    if (const Read* read = std::get_if<Read>(&c.call)) {
        EXPECT_EQ(ReadSetting(read->section, read->key, read->defaultValue, read->capacity),
                  c.expected);
    } else {
        const Write& write = std::get<Write>(c.call);
        WriteSetting(write.section, write.key, write.text);
        // Read back in binary, so line ends, byte order marks and old 8-bit bytes all count in the
        // comparison.
        EXPECT_EQ(home.ReadFile(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WindowsFileTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<WindowsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(WindowsFile, OldTextReadAndWrittenBackKeepsEveryLetter) {
    TempConfigHome home;
    home.WriteFile("[Game]\r\nPlayer1=Tom\xE1\x9A\r\nPlayer2=O\x92"
                   "Brien\r\nPlayer3=\x8A\x9E\x9F\x80\r\n");
    // Each pass turns one line into UTF-8 while the later ones are still 8-bit. When Player2 is
    // read, the file already holds "Tomáš" in UTF-8, so the encoding cannot be settled once for
    // the whole file.
    for (const char* key : {"Player1", "Player2", "Player3"}) {
        const std::string name = ReadSetting("Game", key, "", 30);
        WriteSetting("Game", key, name);
        EXPECT_EQ(ReadSetting("Game", key, "", 30), name) << key;
    }
    EXPECT_EQ(home.ReadFile(), "[Game]\r\nPlayer1=Tomáš\r\nPlayer2=O’Brien\r\nPlayer3=ŠžŸ€\r\n");
}

TEST(WindowsFile, NameOfBlanksOnlyReadsBackEmpty) {
    TempConfigHome home;
    // The last name loses its outer blanks when written, which leaves two quotes in the file; the
    // read then drops those as a pair. An empty value is still a value, so "default" must not come
    // back.
    for (const char* name : {"   ", "\t", " '' "}) {
        WriteSetting("Game", "Player1", name);
        EXPECT_EQ(ReadSetting("Game", "Player1", "default", 30), "") << '"' << name << '"';
    }
}

} // namespace
