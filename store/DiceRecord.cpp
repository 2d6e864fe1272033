// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceRecord.h"

#include "SettingsFile.h"

#include <charconv>
#include <limits>
#include <string>

namespace {
constexpr std::string_view Section = "DiceRecord";
// The largest count and its line end.
constexpr int CountCapacity = std::numeric_limits<std::uint64_t>::digits10 + 2;

std::string keyOf(int face) {
    return "Face" + std::to_string(face + 1);
}

// A count that is not a whole number counts as none, so that a damaged file
// starts the record again rather than show figures it never had.
std::uint64_t countOf(const std::string& text) {
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc{} && end == text.data() + text.size() ? count : 0;
}

void write(const FaceTally& tally) {
    for (int face = 0; face < DieFaces; ++face)
        WriteSetting(Section, keyOf(face), std::to_string(tally[face]));
}
} // namespace

FaceTally ReadDiceRecord() {
    FaceTally tally{};
    for (int face = 0; face < DieFaces; ++face)
        tally[face] = countOf(ReadSetting(Section, keyOf(face), "0", CountCapacity));
    return tally;
}

void AddToDiceRecord(const FaceTally& game) {
    FaceTally tally = ReadDiceRecord();
    for (int face = 0; face < DieFaces; ++face)
        tally[face] = game[face] > std::numeric_limits<std::uint64_t>::max() - tally[face]
                          ? std::numeric_limits<std::uint64_t>::max()
                          : tally[face] + game[face];
    write(tally);
}

void ResetDiceRecord() {
    write(FaceTally{});
}
