// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameText.h"

#include "RuleRanges.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace {

constexpr std::string_view FormatLine = "rollamo-game 1";
constexpr std::string_view CheckKey = "check";
constexpr std::size_t MaxNameSize = 255;
constexpr std::string_view EmptyName = "-";

// Bounds on what a game can hold, wide enough for any house rules.
constexpr std::int64_t MaxPoints = 1'000'000'000;
constexpr std::int64_t MaxTurns = 1'000'000;
constexpr std::int64_t MaxRounds = 1'000'000'000;
constexpr std::int64_t MaxPlace = 4095; // dice lie on the board, far inside this

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = FnvOffset;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * FnvPrime;
    return hash;
}

// Sixteen lower-case digits, so that the checksum has one spelling only.
std::string checksumText(std::uint64_t hash) {
    constexpr std::string_view Digits = "0123456789abcdef";
    constexpr int HashDigits = 16;
    std::string text(HashDigits, '0');
    for (int i = HashDigits - 1; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = Digits[hash & 0xF];
    return text;
}

struct Range {
    std::int64_t low;
    std::int64_t high;
};
constexpr Range Whole{0, 0}; // a 64-bit value, every one allowed
constexpr Range Flag{0, 1};

// Every line but the names, in the file's order: the writer and the reader
// walk the same list, so they cannot disagree. line(key, range, values...).
template <typename Kept, typename Line> void eachLine(Kept& kept, Line&& line) {
    auto& game = kept.game;
    auto& rules = kept.rules;
    line("goal", Range{1, MaxPoints}, std::span(&rules.Goal, 1));
    line("bank-minimum", Range{0, MaxPoints}, std::span(&rules.BankMinimum, 1));
    line("entry-minimum", Range{0, MaxPoints}, std::span(&rules.EntryMinimum, 1));
    line("penalty-turns", Range{0, MaxTurns}, std::span(&rules.PenaltyTurns, 1));
    line("penalty-points", Range{0, MaxPoints}, std::span(&rules.PenaltyPoints, 1));
    line("winner", Flag, std::span(&rules.Winner, 1));
    line("strength", Range{0, KeptStrengths - 1}, std::span(&kept.strength, 1));
    line("random-state", Whole, std::span(&kept.randomState, 1));
    line("random-draws", Whole, std::span(&kept.randomDraws, 1));
    line("kinds", Range{Human, NoPlayer}, std::span(game.PlayerKind));
    line("scores", Range{0, MaxPoints}, std::span(game.Scores));
    line("misses-left", Range{0, MaxTurns}, std::span(game.MissesLeft));
    line("current-player", Range{0, SeatCount - 1}, std::span(&game.CurrentPlayer, 1));
    line("round", Range{1, MaxRounds}, std::span(&game.RoundCounter, 1));
    line("faces", Range{0, 6}, std::span(game.DieFace));
    line("die-states", Range{NotThrown, KeptAside}, std::span(game.DieState));
    line("die-x", Range{0, MaxPlace}, std::span(game.DieX));
    line("die-y", Range{0, MaxPlace}, std::span(game.DieY));
    line("aside-slots", Range{EmptySlot, DiceCount - 1}, std::span(game.AsideSlots));
    line("selected-die", Range{NoDie, DiceCount - 1}, std::span(&game.SelectedDie, 1));
    line("selection-points", Range{0, MaxPoints}, std::span(&game.SelectionPoints, 1));
    line("turn-total", Range{0, MaxPoints}, std::span(&game.TurnTotal, 1));
    line("running", Range{1, 1}, std::span(&game.GameRunning, 1));
    line("must-throw", Flag, std::span(&game.MustThrow, 1));
    line("all-aside", Flag, std::span(&game.AllAsideCount, 1));
}

bool isWhole(Range range) {
    return range.low == Whole.low && range.high == Whole.high;
}

template <typename T> std::string numberText(T value, Range range) {
    if (isWhole(range)) return std::to_string(static_cast<std::uint64_t>(value));
    return std::to_string(static_cast<std::int64_t>(value));
}

std::string hex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += Digits[value >> 4];
        text += Digits[value & 0xF];
    }
    return text;
}

std::optional<std::string> fromHex(std::string_view text) {
    if (text == EmptyName) return std::string();
    if (text.size() % 2 != 0 || text.size() / 2 > MaxNameSize) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (error != std::errc{} || end != text.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The text's lines, each split at single blanks; the last line must end too.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : rest(text) {}

    std::optional<std::string_view> Next() {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return line;
    }
    bool AtEnd() const { return rest.empty(); }

  private:
    std::string_view rest;
};

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        result.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return result;
}

template <typename T> bool readNumber(std::string_view word, Range range, T& value) {
    const char* const end = word.data() + word.size();
    if (isWhole(range)) {
        std::uint64_t number = 0;
        const auto result = std::from_chars(word.data(), end, number);
        if (result.ec != std::errc{} || result.ptr != end) return false;
        value = static_cast<T>(number);
        return true;
    }
    std::int64_t number = 0;
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || number < range.low || number > range.high)
        return false;
    value = static_cast<T>(number);
    return true;
}

// Values that each lie in range but do not make a game together.
bool holdsTogether(const GameState& game) {
    if (game.PlayerKind[game.CurrentPlayer] == NoPlayer) return false;
    std::array<bool, DiceCount> inSlot{};
    for (const std::int32_t die : game.AsideSlots) {
        if (die == EmptySlot) continue;
        if (inSlot[die]) return false;
        inSlot[die] = true;
    }
    return true;
}

} // namespace

std::string KeptGameText(const KeptGame& kept) {
    std::string text(FormatLine);
    text += '\n';
    text += "names";
    for (const std::string& name : kept.game.PlayerNames)
        text += ' ' + (name.empty() ? std::string(EmptyName) : hex(name));
    text += '\n';
    eachLine(kept, [&text](std::string_view key, Range range, auto values) {
        text += key;
        for (const auto& value : values)
            text += ' ' + numberText(value, range);
        text += '\n';
    });
    text += std::string(CheckKey) + ' ' + checksumText(checksum(text)) + '\n';
    return text;
}

std::optional<KeptGame> ReadKeptGameText(std::string_view text) {
    if (text.size() > MaxKeptGameSize) return std::nullopt;
    const std::size_t checkLine = text.rfind(std::string("\n") + std::string(CheckKey) + ' ');
    if (checkLine == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(0, checkLine + 1);
    LineReader lines(text);
    if (lines.Next() != FormatLine) return std::nullopt;

    KeptGame kept;
    const std::optional<std::string_view> nameLine = lines.Next();
    if (!nameLine) return std::nullopt;
    const std::vector<std::string_view> names = words(*nameLine);
    if (names.size() != SeatCount + 1 || names[0] != "names") return std::nullopt;
    for (int seat = 0; seat < SeatCount; ++seat) {
        std::optional<std::string> name = fromHex(names[seat + 1]);
        if (!name) return std::nullopt;
        kept.game.PlayerNames[seat] = std::move(*name);
    }

    bool sound = true;
    eachLine(kept, [&](std::string_view key, Range range, auto values) {
        const std::optional<std::string_view> line = sound ? lines.Next() : std::nullopt;
        if (!line) {
            sound = false;
            return;
        }
        const std::vector<std::string_view> parts = words(*line);
        sound = parts.size() == values.size() + 1 && parts[0] == key;
        for (std::size_t i = 0; sound && i < values.size(); ++i)
            sound = readNumber(parts[i + 1], range, values[i]);
    });
    if (!sound) return std::nullopt;

    const std::optional<std::string_view> check = lines.Next();
    if (!check || !lines.AtEnd()) return std::nullopt;
    const std::vector<std::string_view> checkParts = words(*check);
    if (checkParts.size() != 2 || checkParts[0] != CheckKey ||
        checkParts[1] != checksumText(checksum(body)))
        return std::nullopt;
    if (!holdsTogether(kept.game) || FirstRuleOutOfRange(kept.rules)) return std::nullopt;
    return kept;
}
