// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EasyPolicy.h"

#include "Rules.h"
#include "Scoring.h"

#include <algorithm>
#include <bit>

namespace {
// A beginner throws on while this many dice or more are left; it ends the turn
// only when it would bank with a single die left to throw.
constexpr int DiceWorthThrowing = 2;

struct Aside {
    unsigned dice = 0; // by die index
    int count = 0;
    std::int32_t points = 0;
};

// The most dice of the last throw that may go aside together, the most points
// of those; nothing when no die of it scores.
Aside everyDieThatScores(const GameState& game, unsigned thrown) {
    Aside best;
    for (unsigned dice = thrown; dice != 0; dice = (dice - 1) & thrown) {
        FaceCounts faces{};
        for (int die = 0; die < DiceCount; ++die)
            if (dice & (1u << die)) ++faces[game.DieFace[die]];
        const AsideScore score = ScoreFaces(faces);
        const int count = std::popcount(dice);
        if (score.points <= 0 || !score.allCount) continue;
        if (count > best.count || (count == best.count && score.points > best.points))
            best = {dice, count, score.points};
    }
    return best;
}
} // namespace

TurnMove EasyMove(const GameState& game) {
    TurnMove move;
    if (game.MustThrow == 1) return move;
    unsigned thrown = 0;
    for (int die = 0; die < DiceCount; ++die)
        if (game.DieState[die] == OnTable || game.DieState[die] == PutAside) thrown |= 1u << die;
    const Aside aside = everyDieThatScores(game, thrown);
    for (int die = 0; die < DiceCount; ++die)
        move.aside[die] = (aside.dice & (1u << die)) != 0;
    if (aside.count == 0) {
        move.throwAgain = false; // the turn has failed
        return move;
    }
    const int left = std::popcount(thrown) - aside.count; // 0: all five are thrown again
    const bool banks = std::max(game.TurnTotal, 0) + aside.points >= GameRules.BankMinimum;
    move.throwAgain = !(banks && left > 0 && left < DiceWorthThrowing);
    return move;
}
