// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManySeats.h"

#include "TurnModel.h"

#include <optional>

namespace {
// The seat on turn and one opponent, alone at the table.
GameState pairOf(const GameState& game, int opponent) {
    GameState pair = game;
    for (int seat = 0; seat < SeatCount; ++seat)
        if (seat != opponent && seat != game.CurrentPlayer) pair.PlayerKind[seat] = NoPlayer;
    return pair;
}

// The chance of the seat on turn to beat `opponent` at the start of its turn,
// or nothing when the table does not cover their scores.
std::optional<double> chanceAgainst(const GameState& game, const WinTable& table, int opponent) {
    const int me = game.CurrentPlayer;
    const bool first = me < opponent;
    const std::int32_t goal = table.SolvedRules().Goal;
    const std::int32_t mine = game.Scores[me];
    const std::int32_t theirs = game.Scores[opponent];
    if (mine < 0 || theirs < 0 || mine % PointsUnit != 0 || theirs % PointsUnit != 0)
        return std::nullopt;
    if (mine >= goal || (first && theirs >= goal)) return std::nullopt;
    const std::array<std::int32_t, 2> misses =
        first ? std::array{game.MissesLeft[me], game.MissesLeft[opponent]}
              : std::array{game.MissesLeft[opponent], game.MissesLeft[me]};
    const Rules& rules = table.SolvedRules();
    if (HasPenalty(rules))
        for (const std::int32_t left : misses)
            if (left < 1 || left > rules.PenaltyTurns) return std::nullopt;
    return first ? table.TurnStartWinChance(0, {mine, theirs}, misses)
                 : table.TurnStartWinChance(1, {theirs, mine}, misses);
}
} // namespace

TurnMove ExpertMove(const GameState& game, const Rules& rules, const WinTable* table) {
    // A table of other rules says nothing of this game.
    if (table && !(table->SolvedRules() == rules)) table = nullptr;
    if (!table || !IsSeat(game.CurrentPlayer)) return Advise(game, rules, table).move;
    int taken = 0;
    std::optional<int> dangerous;
    double lowest = 2;
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (game.PlayerKind[seat] == NoPlayer) continue;
        ++taken;
        if (seat == game.CurrentPlayer) continue;
        const std::optional<double> chance = chanceAgainst(game, *table, seat);
        if (chance && *chance < lowest) {
            lowest = *chance;
            dangerous = seat;
        }
    }
    if (taken <= 2 || !dangerous) return Advise(game, rules, table).move;
    return Advise(pairOf(game, *dangerous), rules, table).move;
}
