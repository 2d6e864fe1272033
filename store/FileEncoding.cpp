// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileEncoding.h"

#include "SettingsText.h"

#include <cstddef>

namespace {

// Turns the raw bytes of a file into text and back without loss. DecodeFile chooses the encoding
// by the first two bytes and, for UTF-16, joins surrogate pairs into UTF-8 text; EncodeFile splits
// them again and restores the mark and any odd byte. UnitAt and AppendUnit are the only places
// that deal with byte order, and must stay mirror images. ValueText serves for reading a value
// only, since its replacements cannot be undone.
constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateBits = 0x3FF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= HighSurrogates && unit < LowSurrogates;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= LowSurrogates && unit <= LowSurrogates + SurrogateBits;
}

// Only for the two UTF-16 encodings: Bytes would get the big-endian mark, so callers rule it out
// first.
std::string_view MarkOf(FileEncoding encoding) {
    return encoding == FileEncoding::Utf16LittleEndian ? LittleEndianMark : BigEndianMark;
}

// Needs two bytes from at on, which DecodeFile ensures by taking off an odd last byte. The bytes
// 3D D8 give 0xD83D in little-endian order and 0x3DD8 in big-endian. The casts keep bytes above
// 0x7F from turning negative.
char32_t UnitAt(std::string_view bytes, std::size_t at, FileEncoding encoding) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return encoding == FileEncoding::Utf16LittleEndian ? first | (second << 8)
                                                       : (first << 8) | second;
}

void AppendUnit(std::string& out, char32_t unit, FileEncoding encoding) {
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8);
    if (encoding == FileEncoding::Utf16LittleEndian) {
        out += low;
        out += high;
    } else {
        out += high;
        out += low;
    }
}

} // namespace

DecodedFile DecodeFile(std::string_view bytes) {
    DecodedFile file;
    if (bytes.starts_with(LittleEndianMark)) {
        file.encoding = FileEncoding::Utf16LittleEndian;
    } else if (bytes.starts_with(BigEndianMark)) {
        file.encoding = FileEncoding::Utf16BigEndian;
    } else {
        file.text = bytes;
        return file;
    }
    bytes.remove_prefix(MarkOf(file.encoding).size());
    if (bytes.size() % 2 != 0) {
        file.oddByte = bytes.back();
        bytes.remove_suffix(1);
    }
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t code = UnitAt(bytes, at, file.encoding);
        // The size is even here, so a unit that starts inside the text is complete. A high
        // surrogate at the very end stays alone.
        if (IsHighSurrogate(code) && at + 2 < bytes.size()) {
            const char32_t next = UnitAt(bytes, at + 2, file.encoding);
            if (IsLowSurrogate(next)) {
                // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = FirstSupplementary + ((code & SurrogateBits) << 10) + (next & SurrogateBits);
                // Skips the low half; the loop's own step skips the high one.
                at += 2;
            }
        }
        AppendUtf8(file.text, code);
    }
    return file;
}

std::string EncodeFile(const DecodedFile& file) {
    if (file.encoding == FileEncoding::Bytes) return file.text;
    std::string bytes(MarkOf(file.encoding));
    for (std::size_t at = 0; at < file.text.size();) {
        const char32_t code = NextCodePoint(file.text, at);
        // A lone surrogate is below this limit too, so it goes out as the single unit it came
        // from.
        if (code < FirstSupplementary) {
            AppendUnit(bytes, code, file.encoding);
        } else {
            // The reverse of the joining: 0x1F600 leaves 0xF600, whose upper bits 0x3D give 0xD83D
            // and lower bits 0x200 give 0xDE00.
            const char32_t bits = code - FirstSupplementary;
            AppendUnit(bytes, HighSurrogates | (bits >> 10), file.encoding);
            AppendUnit(bytes, LowSurrogates | (bits & SurrogateBits), file.encoding);
        }
    }
    return bytes + file.oddByte;
}

std::string ValueText(FileEncoding encoding, std::string_view value) {
    if (encoding == FileEncoding::Bytes) return ToUtf8(value);
    std::string text;
    for (std::size_t at = 0; at < value.size();) {
        const char32_t code = NextCodePoint(value, at);
        AppendUtf8(text, IsSurrogate(code) ? ReplacementCharacter : code);
    }
    return text;
}
