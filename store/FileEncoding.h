// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The bytes of a settings file as the text that is read and changed, and back.
// A file that starts with a UTF-16 byte order mark, as Windows writes a Unicode
// settings file, is UTF-16 and stays so; any other file is its bytes.

enum class FileEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

struct DecodedFile {
    FileEncoding encoding = FileEncoding::Bytes;
    // UTF-8 for a UTF-16 file, without the mark; a lone surrogate is kept (see
    // AppendUtf8) so that the file is written back as it was.
    std::string text;
    // The odd last byte of a UTF-16 file, kept at its end.
    std::string oddByte;
};

DecodedFile DecodeFile(std::string_view bytes);

// The inverse of DecodeFile: EncodeFile(DecodeFile(bytes)) == bytes.
std::string EncodeFile(const DecodedFile& file);

// A value taken from the file's text, as UTF-8: the old 8-bit text of a byte
// file is converted, a lone surrogate of a UTF-16 file reads as U+FFFD.
std::string ValueText(FileEncoding encoding, std::string_view value);
