// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text as it goes into and comes out of the settings file.

// text itself when it is valid UTF-8; otherwise it is taken as code page 1252,
// as the names in a file from the old Windows program are, and converted.
std::string ToUtf8(std::string_view text);

// UTF-8 text with every control character (line breaks included) replaced by a
// blank, so a stored value stays on its one line.
std::string OneLineText(std::string_view text);

// At most capacity - 1 characters (code points) of UTF-8 text.
std::string CutToCapacity(std::string_view text, int capacity);

bool IsValidUtf8(std::string_view text);

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsSurrogate(char32_t code);

// The character at text[at], which moves past it. Surrogates written by
// AppendUtf8 come back; any other byte that starts no character gives U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// Appends code in UTF-8; a surrogate gets the three bytes of its value, so that
// a broken UTF-16 file can be written back as it was.
void AppendUtf8(std::string& out, char32_t code);
