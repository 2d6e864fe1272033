// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of an INI file: "[Section]" lines open a section, "key=value" lines
// hold the keys, every other line (comments, blank lines) is carried along.
// Lines end at "\r\n", "\n" or a lone "\r". Names match without regard to ASCII
// case; blanks around names, the = and values do not count, a NUL ends a value,
// and a value in matching single or double quotes loses them. The first section
// of a name counts, and the first key of a name in it.

// The value of key in section, or nothing when the section or the key is missing.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// text with key in section set to value without its outer blanks; the key, and
// the section when needed, are added when missing. Every other line stays byte
// for byte, and new lines take the line end the file already uses. value must
// be one line of text.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// Whether section and key can be stored so that they read back as themselves
// and cannot be taken for another line.
bool IsWritableName(std::string_view section, std::string_view key);
