// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeptGame.h"

#include <optional>
#include <string>
#include <string_view>

// A kept game as the text of its file: a first line naming the format and its
// version, one line for each value in a fixed order, and a last line holding
// a checksum of all before it, so that a damaged file is never taken for a
// game. Names are written in hexadecimal, so that no byte of theirs can end a
// line or look like a value.
std::string KeptGameText(const KeptGame& kept);

// The game in text, or nothing when the text is not exactly such a file of
// this version, or when a value lies outside what a game can hold.
std::optional<KeptGame> ReadKeptGameText(std::string_view text);

// Far larger than any kept game's text; a larger file is not read.
constexpr std::size_t MaxKeptGameSize = 16 * 1024;
