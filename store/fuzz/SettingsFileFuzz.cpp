// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the settings file as its content and as the names and
// values read and written, and checks what must hold for any of them.

#include "FileEncoding.h"
#include "IniText.h"
#include "NumberRule.h"
#include "SettingsFile.h"
#include "SettingsText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Turns one fuzz input into a capacity, a section, a key, a value, a second probe name and a file
// content, and puts them through the text helpers, the in-memory ini functions and the settings
// file on disk. A broken rule ends in Require, whose abort the fuzzer reports as a crash. The
// config folder is set up on the first input and then kept for the whole process. The in-memory
// checks run first; CheckSettingsFile then uses the same SetIniValue to predict the exact bytes
// that WriteSetting must leave on disk.
constexpr std::size_t MaxNameLength = 40;
constexpr std::size_t MaxValueLength = 120;
// Far above MaxValueLength, so that the last read in CheckSettingsFile compares the whole value
// and not a cut one.
constexpr int LargeCapacity = 1 << 16;

void Require(bool condition) {
    // abort() and not assert(), so that the checks also work in builds with NDEBUG.
    if (!condition) std::abort();
}

// Empty until MakeConfigHome() has run, which is how LLVMFuzzerTestOneInput knows that the folder
// is still to be set up.
std::filesystem::path& ConfigHome() {
    static std::filesystem::path home;
    return home;
}

std::filesystem::path SettingsFile() {
    return ConfigHome() / "rollamo" / "rollamo.ini";
}

// scripts/fuzz hands over a folder that it removes afterwards; run by hand, the
// target makes one of its own. Never the user's own settings.
void MakeConfigHome() {
    const char* given = std::getenv("ROLLAMO_FUZZ_HOME");
    // A std::string must not be built from a null pointer; an unset variable and an empty one both
    // lead to a folder of our own.
    std::string home = given != nullptr ? given : "";
    if (home.empty()) {
        home = (std::filesystem::temp_directory_path() / "rollamo-fuzz-XXXXXX").string();
        // mkdtemp replaces the six X in place, so home holds the real folder name afterwards.
        Require(mkdtemp(home.data()) != nullptr);
    }
    ConfigHome() = home;
    // The std::ofstream in CheckSettingsFile creates the file but no folders. A folder that
    // already exists is no error here.
    std::filesystem::create_directories(ConfigHome() / "rollamo");
    // Must come before the first ReadSetting or WriteSetting; the 1 replaces a value already in
    // the environment.
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
}

std::string ReadBack() {
    // Binary, so that line ends are compared as they were written. A file that cannot be opened
    // reads as empty.
    std::ifstream in(SettingsFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Characters of UTF-8 text: the bytes that do not continue a character.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx. The two bytes C3 A9 count as one character:
        // C3 masked gives C0, A9 masked gives 80.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// What a written one-line value reads back as: without its outer blanks and
// without one pair of matching quotes.
std::string_view ReadBackForm(std::string_view value) {
    // Blanks go before the quotes are looked at, so blanks inside the quotes stay.
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    // The size check keeps a lone quote from serving as both ends of a pair.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Independent of the locale: bytes outside A to Z stay as they are, so names that differ in the
// case of a non-ASCII letter count as different.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Lines with their line ends ("\r\n", "\n" or a lone "\r").
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // The minimum turns npos into the text's size, which makes a last line without a line end
        // run to the end.
        std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        // For "a\r\nb", end goes from 1 to 3, giving "a\r\n" and "b". A line end is at least one
        // byte long, so an empty line still moves start on.
        if (end < text.size()) end += text.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// A last line without its line end may get one, and one ending in "\r" its "\n".
bool Kept(std::string_view old, std::string_view now, bool lastOfFile) {
    if (old == now) return true;
    if (!lastOfFile || old.ends_with('\n') || !now.starts_with(old)) return false;
    const std::string_view added = now.substr(old.size());
    if (old.ends_with('\r')) return added == "\n";
    return added == "\n" || added == "\r\n" || added == "\r";
}

// Everything before and after the changed key stays; the change is one line
// replaced, or a section line and the key line added.
void RequireLocalChange(std::string_view before, std::string_view after) {
    const auto old = Lines(before);
    const auto now = Lines(after);
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() &&
           Kept(old[prefix], now[prefix], prefix + 1 == old.size())) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // Lines already counted in the prefix are not counted again. With two equal lines before and
    // three after, prefix is 2, suffix must stay 0 and one line counts as added; otherwise the
    // subtractions below would wrap around.
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           Kept(old[old.size() - 1 - suffix], now[now.size() - 1 - suffix], suffix == 0)) {
        ++suffix;
    }
    const std::size_t replaced = old.size() - prefix - suffix;
    const std::size_t added = now.size() - prefix - suffix;
    // No change at all also passes, as 0 and 0. From "a=1" to "a=1\n[s]\nk=v\n" the first line
    // counts as kept, so replaced is 0 and added is 2.
    Require((replaced == 1 && added == 1) || (replaced == 0 && added <= 2));
}

void CheckText(std::string_view value, int capacity) {
    // The result is not used: the parser only has to get through any bytes without crashing.
    SettingNumber(value);
    const std::string utf8 = ToUtf8(value);
    Require(IsValidUtf8(utf8));
    const std::string cut = CutToCapacity(utf8, capacity);
    Require(IsValidUtf8(cut));
    // The capacity includes one place that text cannot use: 5 allows at most four characters. Zero
    // and negative capacities are raised to 1 and so demand an empty text, where a plain cast
    // would make a negative one huge.
    Require(CharacterCount(cut) < static_cast<std::size_t>(std::max(capacity, 1)));
    Require(utf8.starts_with(cut));
    const std::string line = OneLineText(value);
    Require(IsValidUtf8(line));
    Require(line.find_first_of("\r\n") == std::string::npos);
}

void CheckIniText(const std::string& content, const std::string& section, const std::string& key,
                  const std::string& value, const std::string& probeSection,
                  const std::string& probeKey) {
    // Called before the name check, so that names that cannot be written are searched for as well.
    FindIniValue(content, section, key);
    if (!IsWritableName(section, key)) return;
    const std::string line = OneLineText(value);
    const std::string updated = SetIniValue(content, section, key, line);
    Require(FindIniValue(updated, section, key) ==
            std::optional<std::string_view>(ReadBackForm(line)));
    RequireLocalChange(content, updated);
    // A probe that differs in section or key must find the same as before, whether that is a value
    // or nothing.
    if (!SameName(section, probeSection) || !SameName(key, probeKey)) {
        Require(FindIniValue(content, probeSection, probeKey) ==
                FindIniValue(updated, probeSection, probeKey));
    }
}

void CheckSettingsFile(const std::string& content, const std::string& section,
                       const std::string& key, const std::string& value, int capacity) {
    {
        // The block closes the stream, so the content has left its buffer before ReadSetting opens
        // the file; trunc drops what the last input left there.
        std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
        out << content;
    }
    const std::string read = ReadSetting(section, key, value, capacity);
    Require(IsValidUtf8(read));
    Require(CharacterCount(read) < static_cast<std::size_t>(std::max(capacity, 1)));
    ReadSettingNumber(section, key, value, capacity);

    WriteSetting(section, key, value);
    const std::string written = ReadBack();
    if (!IsWritableName(section, key)) {
        Require(written == content);
        return;
    }
    const std::string line = OneLineText(value);
    DecodedFile expected = DecodeFile(content);
    // In an encoding other than Bytes, a name that is not valid UTF-8 must leave the file
    // untouched, byte for byte.
    if (expected.encoding != FileEncoding::Bytes && !(IsValidUtf8(section) && IsValidUtf8(key))) {
        Require(written == content);
        return;
    }
    expected.text = SetIniValue(expected.text, section, key, line);
    Require(written == EncodeFile(expected));
    Require(ReadSetting(section, key, "", LargeCapacity) == ReadBackForm(line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ConfigHome().empty()) MakeConfigHome();
    FuzzedDataProvider input(data, size);
    // Includes negative capacities, 0 and 1, for which the checks allow only an empty text.
    const int capacity = input.ConsumeIntegralInRange<int>(-2, 64);
    const std::string section = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string key = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string value = input.ConsumeRandomLengthString(MaxValueLength);
    const std::string probeSection = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string probeKey = input.ConsumeRandomLengthString(MaxNameLength);
    // Taken last, so the content gets whatever the bounded strings leave. Changing the order of
    // these calls changes what saved inputs mean.
    const std::string content = input.ConsumeRemainingBytesAsString();

    CheckText(value, capacity);
    CheckText(content, capacity);
    const DecodedFile decoded = DecodeFile(content);
    // Decoding must lose nothing, whatever the bytes, or a write could alter parts of the file it
    // has no business with.
    Require(EncodeFile(decoded) == content);
    Require(IsValidUtf8(ValueText(decoded.encoding, decoded.text)));
    CheckIniText(decoded.text, section, key, value, probeSection, probeKey);
    CheckSettingsFile(content, section, key, value, capacity);
    return 0;
}
