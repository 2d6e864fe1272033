// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniText.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Quotes = "\"'";
constexpr std::string_view LineEnds = "\r\n";

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && Quotes.find(value.front()) != std::string_view::npos &&
           value.back() == value.front();
}

// One line of the file: text is without its line end; offsets count from the file's start.
struct Line {
    std::string_view text;
    std::size_t start = 0;
    std::size_t end = 0; // past the line end
};

// A line ends at "\r\n", "\n" or a lone "\r".
Line LineAt(std::string_view file, std::size_t start) {
    const std::size_t lineEnd = std::min(file.find_first_of(LineEnds, start), file.size());
    std::size_t end = lineEnd;
    if (end < file.size()) end += file.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    std::string_view text = file.substr(start, lineEnd - start);
    if (start == 0 && text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
        return {text, ByteOrderMark.size(), end};
    }
    return {text, start, end};
}

enum class LineKind { Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;      // section or key name
    std::size_t valueStart = 0; // offset in the line's text where the stored value begins
};

ParsedLine ParseLine(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.starts_with('[')) {
        const std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos) return {};
        return {LineKind::Section, TrimBlanks(trimmed.substr(1, close - 1)), 0};
    }
    if (trimmed.starts_with(';') || trimmed.starts_with('#')) return {};
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view key = TrimBlanks(text.substr(0, equals));
    if (key.empty()) return {};
    const std::size_t valueStart = text.find_first_not_of(Blanks, equals + 1);
    return {LineKind::Key, key, valueStart == std::string_view::npos ? text.size() : valueStart};
}

// A NUL ends the value; one pair of matching quotes around it is dropped.
std::string_view StoredValue(std::string_view text, const ParsedLine& line) {
    std::string_view value = text.substr(line.valueStart);
    value = TrimBlanks(value.substr(0, value.find('\0')));
    if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
    return value;
}

// Where key of section stands in the file, or where it goes when it is missing.
// Only the first section of that name counts, and in it the first key of that
// name; later copies are carried along untouched.
struct KeyPlace {
    std::optional<Line> keyLine;
    ParsedLine parsed;
    // Past the last key (or the header) of the section, if there is one.
    std::optional<std::size_t> insertAt;
};

KeyPlace LocateKey(std::string_view file, std::string_view section, std::string_view key) {
    KeyPlace place;
    for (std::size_t start = 0; start < file.size();) {
        const Line line = LineAt(file, start);
        start = line.end;
        const ParsedLine parsed = ParseLine(line.text);
        if (parsed.kind == LineKind::Section) {
            if (place.insertAt) break;
            if (SameName(parsed.name, section)) place.insertAt = line.end;
        } else if (parsed.kind == LineKind::Key && place.insertAt) {
            if (SameName(parsed.name, key)) {
                place.keyLine = line;
                place.parsed = parsed;
                break;
            }
            place.insertAt = line.end;
        }
    }
    return place;
}

// The file's first line end; a "\r" that ends the file is taken for a "\r\n" cut short.
std::string_view LineEndOf(std::string_view file) {
    const std::size_t lineEnd = file.find_first_of(LineEnds);
    if (lineEnd == std::string_view::npos) return "\n";
    if (file[lineEnd] == '\n') return "\n";
    return lineEnd + 1 == file.size() || file[lineEnd + 1] == '\n' ? "\r\n" : "\r";
}

// A last line ending in "\r" in a file of other line ends was cut short and only
// needs the "\n".
void EndLastLine(std::string& text, std::string_view lineEnd) {
    if (text.empty() || text.back() == '\n') return;
    if (text.back() != '\r') {
        text.append(lineEnd);
    } else if (lineEnd != "\r") {
        text.append("\n");
    }
}

} // namespace

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) {
    const KeyPlace place = LocateKey(text, section, key);
    if (!place.keyLine) return std::nullopt;
    return StoredValue(place.keyLine->text, place.parsed);
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
    const std::string_view stored = TrimBlanks(value);
    const KeyPlace place = LocateKey(text, section, key);
    std::string result;
    if (place.keyLine) {
        const std::size_t valueStart = place.keyLine->start + place.parsed.valueStart;
        const std::size_t valueEnd = place.keyLine->start + place.keyLine->text.size();
        result.append(text.substr(0, valueStart));
        result.append(stored);
        result.append(text.substr(valueEnd));
        return result;
    }

    const std::size_t insertAt = place.insertAt.value_or(text.size());
    const std::string_view rest = text.substr(insertAt);
    std::string_view lineEnd = LineEndOf(text);
    // A lone "\r" before the "\n" of an empty line would join the two.
    if (lineEnd == "\r" && rest.starts_with('\n')) lineEnd = "\r\n";
    result.append(text.substr(0, insertAt));
    if (rest.empty()) EndLastLine(result, lineEnd);
    if (!place.insertAt) {
        result.append("[").append(section).append("]").append(lineEnd);
    }
    result.append(key).append("=").append(stored).append(lineEnd);
    result.append(rest);
    return result;
}

bool IsWritableName(std::string_view section, std::string_view key) {
    const auto isOneName = [](std::string_view name) {
        return !name.empty() && TrimBlanks(name).size() == name.size() &&
               std::none_of(name.begin(), name.end(), [](char c) {
                   return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
               });
    };
    return isOneName(section) && section.find(']') == std::string_view::npos && isOneName(key) &&
           key.find('=') == std::string_view::npos && !key.starts_with('[') &&
           !key.starts_with(';') && !key.starts_with('#');
}
