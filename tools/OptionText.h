// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pieces of the tools' command lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// User text as it may stand in a one-line message: no line breaks or other controls.
std::string Printable(std::string_view text);

struct NumberRange {
    std::uint64_t lowest;
    std::uint64_t highest;
};

// Sets `error` and returns nothing when `text` is not a whole number within the range.
std::optional<std::uint64_t> ParseNumber(std::string_view name, const std::string& text,
                                         NumberRange range, std::string& error);
