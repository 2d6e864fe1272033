// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionText.h"

#include <algorithm>
#include <charconv>

// Reads whole numbers from command-line text and words the errors for those it refuses.
// ParseNumber passes the user's text through Printable before quoting it, so that a stray line
// break can't split the message.
std::string Printable(std::string_view text) {
    std::string result(text);
    std::ranges::replace_if(
        result, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    return result;
}

std::optional<std::uint64_t> ParseNumber(std::string_view name, const std::string& text,
                                         NumberRange range, std::string& error) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    const std::string rangeText =
        std::to_string(range.lowest) + ".." + std::to_string(range.highest);
    // The digits must reach the end of the text: "12x" stops at 'x' and is not a number. A number
    // too long for 64 bits is still read to its end, so it gets the range error below, as "-5"
    // does.
    if (text.empty() || stop != end ||
        (fault != std::errc{} && fault != std::errc::result_out_of_range)) {
        error = std::string(name) + ": '" + Printable(text) + "' is not a number";
        return std::nullopt;
    }
    if (fault == std::errc::result_out_of_range || value < 0 ||
        static_cast<std::uint64_t>(value) < range.lowest ||
        static_cast<std::uint64_t>(value) > range.highest) {
        error = std::string(name) + ": " + Printable(text) + " is out of range " + rangeText;
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(value);
}
