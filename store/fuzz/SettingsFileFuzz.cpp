// Feeds arbitrary bytes to the settings file as its content and as the names and
// values read and written, and checks what must hold for any of them.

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

constexpr std::size_t MaxNameLength = 40;
constexpr std::size_t MaxValueLength = 120;
constexpr int LargeCapacity = 1 << 16;

void Require(bool condition) {
    if (!condition) std::abort();
}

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
    std::string home = given != nullptr ? given : "";
    if (home.empty()) {
        home = (std::filesystem::temp_directory_path() / "rollamo-fuzz-XXXXXX").string();
        Require(mkdtemp(home.data()) != nullptr);
    }
    ConfigHome() = home;
    std::filesystem::create_directories(ConfigHome() / "rollamo");
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
}

std::string ReadBack() {
    std::ifstream in(SettingsFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Lines with their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// A last line without its line end may get one.
bool Kept(std::string_view old, std::string_view now, bool lastOfFile) {
    if (old == now) return true;
    if (!lastOfFile || old.ends_with('\n') || !now.starts_with(old)) return false;
    const std::string_view added = now.substr(old.size());
    return added == "\n" || (added == "\r\n" && !old.ends_with('\r'));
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
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           Kept(old[old.size() - 1 - suffix], now[now.size() - 1 - suffix], suffix == 0)) {
        ++suffix;
    }
    const std::size_t replaced = old.size() - prefix - suffix;
    const std::size_t added = now.size() - prefix - suffix;
    Require((replaced == 1 && added == 1) || (replaced == 0 && added <= 2));
}

void CheckText(std::string_view value, int capacity) {
    SettingNumber(value);
    const std::string utf8 = ToUtf8(value);
    Require(IsValidUtf8(utf8));
    const std::string cut = CutToCapacity(utf8, capacity);
    Require(IsValidUtf8(cut));
    Require(cut.size() < static_cast<std::size_t>(std::max(capacity, 1)));
    Require(utf8.starts_with(cut));
    const std::string line = OneLineText(value);
    Require(IsValidUtf8(line));
    Require(line.find_first_of("\r\n") == std::string::npos);
}

void CheckIniText(const std::string& content, const std::string& section, const std::string& key,
                  const std::string& value, const std::string& probeSection,
                  const std::string& probeKey) {
    FindIniValue(content, section, key);
    if (!IsWritableName(section, key)) return;
    const std::string line = OneLineText(value);
    const std::string updated = SetIniValue(content, section, key, line);
    Require(FindIniValue(updated, section, key) == std::optional<std::string_view>(line));
    RequireLocalChange(content, updated);
    if (!SameName(section, probeSection) || !SameName(key, probeKey)) {
        Require(FindIniValue(content, probeSection, probeKey) ==
                FindIniValue(updated, probeSection, probeKey));
    }
}

void CheckSettingsFile(const std::string& content, const std::string& section,
                       const std::string& key, const std::string& value, int capacity) {
    {
        std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
        out << content;
    }
    const std::string read = ReadSetting(section, key, value, capacity);
    Require(IsValidUtf8(read));
    Require(read.size() < static_cast<std::size_t>(std::max(capacity, 1)));
    ReadSettingNumber(section, key, value, capacity);

    WriteSetting(section, key, value);
    const std::string written = ReadBack();
    if (!IsWritableName(section, key)) {
        Require(written == content);
        return;
    }
    const std::string line = OneLineText(value);
    Require(written == SetIniValue(content, section, key, line));
    Require(ReadSetting(section, key, "", LargeCapacity) == line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ConfigHome().empty()) MakeConfigHome();
    FuzzedDataProvider input(data, size);
    const int capacity = input.ConsumeIntegralInRange<int>(-2, 64);
    const std::string section = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string key = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string value = input.ConsumeRandomLengthString(MaxValueLength);
    const std::string probeSection = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string probeKey = input.ConsumeRandomLengthString(MaxNameLength);
    const std::string content = input.ConsumeRemainingBytesAsString();

    CheckText(value, capacity);
    CheckText(content, capacity);
    CheckIniText(content, section, key, value, probeSection, probeKey);
    CheckSettingsFile(content, section, key, value, capacity);
    return 0;
}
