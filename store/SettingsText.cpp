// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsText.h"

#include <array>
#include <cstddef>

namespace {

// Checks, converts and trims the text of settings. CharacterLength is the strict decoder under
// IsValidUtf8, OneLineText and NextCodePoint, and AppendUtf8 is its counterpart for writing.
// ToUtf8 returns valid UTF-8 for any input, which OneLineText relies on when it steps through the
// result.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Validation refuses surrogates; NextCodePoint allows them, so that those written by AppendUtf8
// can be read back.
enum class Surrogates { Refused, Allowed };

// Length of the well-formed UTF-8 character at text[at], or 0 when it is not one
// (stray continuation, overlong form, surrogate unless allowed, beyond U+10FFFF,
// cut short).
std::size_t CharacterLength(std::string_view text, std::size_t at, char32_t& code,
                            Surrogates surrogates = Surrogates::Refused) {
    // Reads text[at] unchecked, so at must be below text.size(). The bytes 0xC0 and 0xC1 could
    // only start overlong forms and fall through to 0 below.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    const bool refusedSurrogate = surrogates == Surrogates::Refused && IsSurrogate(code);
    // The lead byte alone does not rule out every bad form: E0 80 80 stays below 0x800, and F4 90
    // 80 80 gives 0x110000.
    if (code < smallest || code > 0x10FFFF || refusedSurrogate) return 0;
    return length;
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// Code page 1252 in 0x80-0x9F; the five bytes it leaves unassigned keep their
// own value, as Windows converts them. Elsewhere it agrees with Unicode.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Windows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? Windows1252High[byte - 0x80] : byte;
}

} // namespace

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr std::array<unsigned char, 4> leads = {0x00, 0xC0, 0xE0, 0xF0};
    // The lead byte takes the bits above the continuations: 0x20AC has two of them, so it starts
    // with 0xE0 | 0x2 and goes on with 82 AC.
    out += static_cast<char>(leads[continuations] | (code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    char32_t code = 0;
    const std::size_t length = CharacterLength(text, at, code, Surrogates::Allowed);
    // A bad byte still moves at by one, so a caller's loop comes to an end.
    at += length == 0 ? 1 : length;
    return length == 0 ? ReplacementCharacter : code;
}

bool IsValidUtf8(std::string_view text) {
    char32_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at, code);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string ToUtf8(std::string_view text) {
    // The text is judged as a whole: one malformed byte makes every byte count as code page 1252,
    // so a lone E9 becomes C3 A9.
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (const char byte : text)
        AppendUtf8(out, Windows1252(static_cast<unsigned char>(byte)));
    return out;
}

std::string OneLineText(std::string_view text) {
    const std::string utf8 = ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    char32_t code = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        // Never 0 here, since utf8 is valid; the loop would not advance otherwise.
        const std::size_t length = CharacterLength(utf8, at, code);
        if (IsControl(code)) {
            out += ' ';
        } else {
            out.append(utf8, at, length);
        }
        at += length;
    }
    return out;
}

std::string CutToCapacity(std::string_view text, int capacity) {
    if (capacity <= 0) return {};
    const auto characters = static_cast<std::size_t>(capacity) - 1;
    std::size_t taken = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only the first byte of a character counts, so the cut falls between characters: "aéb"
        // with capacity 3 stops at byte 3, after the two bytes of é.
        if (IsContinuation(static_cast<unsigned char>(text[at]))) continue;
        if (taken == characters) return std::string(text.substr(0, at));
        ++taken;
    }
    return std::string(text);
}
