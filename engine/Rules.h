// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Which of the seats at or above the goal wins when a round ends; a tie goes
// to the seat further left either way.
enum class WinnerRule : std::int32_t {
    LowestScore = 0,
    HighestScore = 1,
};

// The rules a game is played by. The defaults are the game's own rules; a
// table may choose others (house rules) before a game starts, and the game
// keeps the rules it started with to its end.
struct Rules {
    // A round ends the game when a seat has at least this score.
    std::int32_t Goal = 10000;
    // A turn scores only when its points reach this.
    std::int32_t BankMinimum = 350;
    // While a seat's score is 0 its turn scores only when its points reach
    // this; 0 is no entry rule.
    std::int32_t EntryMinimum = 0;
    // After this many failed turns in a row the seat loses PenaltyPoints (never
    // going below 0) and its count starts again; 0 turns (with 0 points) is no
    // penalty, and then no count is kept.
    std::int32_t PenaltyTurns = 5;
    std::int32_t PenaltyPoints = 1000;
    WinnerRule Winner = WinnerRule::LowestScore;

    friend bool operator==(const Rules&, const Rules&) = default;
};

inline constexpr Rules DefaultRules{};

constexpr bool HasPenalty(const Rules& rules) {
    return rules.PenaltyTurns > 0;
}

// True when `score` wins over `best` by the winner rule; a tie is no win, so
// that it stays with the seat further left.
constexpr bool ScoreBeats(WinnerRule rule, std::int32_t score, std::int32_t best) {
    return rule == WinnerRule::HighestScore ? score > best : score < best;
}

// The points a turn must reach to score for a seat that has `score` points.
constexpr std::int32_t TurnMinimum(const Rules& rules, std::int32_t score) {
    return score == 0 && rules.EntryMinimum > rules.BankMinimum ? rules.EntryMinimum
                                                                : rules.BankMinimum;
}

// The rules of this thread's game, next to Game: the program's one game, or
// each simulator worker's own.
extern thread_local Rules GameRules;
