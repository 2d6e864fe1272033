// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsPolicy.h"
#include "Strategy.h"
#include "TurnEvaluator.h"
#include "WinModel.h"

#include <algorithm>

namespace {
class PointsEvaluator final : public TurnEvaluator {
  public:
    explicit PointsEvaluator(const PointsPolicy& policy) : policy(policy) {}
    double BeforeThrow(int dice, int banked) const override {
        return policy.BeforeThrow(dice, banked);
    }
    double Ending(int banked, int units) const override { return policy.Ending(banked, units); }

  private:
    const PointsPolicy& policy;
};

// The points policy for the seat on turn: one with no points may need more to enter.
PointsEvaluator pointsEvaluator(const GameState& game, const Rules& rules) {
    const int seat = IsSeat(game.CurrentPlayer) ? game.CurrentPlayer : 0;
    const int score = std::max(game.Scores[seat], 0) / PointsUnit;
    return PointsEvaluator(PointsPolicy::For(UnitRules(rules).MinimumAt(score)));
}

// The turn as the adviser sees it: the dice of the last throw and the points before it.
struct TurnPosition {
    bool beforeFirstThrow = true;
    std::array<bool, DiceCount> thrown{};
    FaceCounts faces{};
    int dice = 0;
    int banked = 0;
};

TurnPosition positionOf(const GameState& game) {
    TurnPosition p;
    p.beforeFirstThrow = game.MustThrow == 1;
    // Counted in units of PointsUnit from here on; a negative total counts as nothing.
    p.banked = std::max(game.TurnTotal, 0) / PointsUnit;
    if (p.beforeFirstThrow) return p;
    for (int i = 0; i < DiceCount; ++i) {
        const std::int32_t face = game.DieFace[i];
        // The range check also guards faces[face] here and the lookups by DieFace in selectionOf
        // and diceFor, which rely on thrown.
        if ((game.DieState[i] == OnTable || game.DieState[i] == PutAside) && face >= 1 &&
            face <= FacesPerDie) {
            p.thrown[i] = true;
            ++p.faces[face];
            ++p.dice;
        }
    }
    return p;
}

// The selection a move makes, or nothing when it puts aside a die not of the last throw.
std::optional<Selection> selectionOf(const GameState& game, const TurnPosition& p,
                                     const TurnMove& move) {
    FaceCounts take{};
    for (int i = 0; i < DiceCount; ++i) {
        if (!move.aside[i]) continue;
        if (!p.thrown[i]) return std::nullopt;
        ++take[game.DieFace[i]];
    }
    // Compared by the count of each face, so it does not matter which of several equal dice is put
    // aside.
    for (const Selection& s : SelectionsOf(p.faces))
        if (s.take == take) return s;
    return std::nullopt;
}

bool isLegal(const TurnPosition& p, const std::optional<Selection>& s, bool throwAgain) {
    // Before the first throw the only legal move is to throw with no die put aside.
    if (p.beforeFirstThrow) return throwAgain && s && s->dice == 0;
    if (!s) return false;
    return throwAgain ? MayThrowAfter(*s) : MayEndWith(*s, p.dice);
}

// Expects a move that isLegal accepts. Throwing again carries the selection's units in the banked
// total, while ending passes them separately.
double valueOf(const TurnEvaluator& e, const TurnPosition& p, const Selection& s, bool throwAgain) {
    if (p.beforeFirstThrow) return e.BeforeThrow(DiceCount, 0);
    return throwAgain ? e.BeforeThrow(DiceAfter(s, p.dice), p.banked + s.units)
                      : e.Ending(p.banked, s.units);
}

// The dice of the last throw that show the selection's faces, the lowest-numbered first.
std::array<bool, DiceCount> diceFor(const GameState& game, const TurnPosition& p,
                                    const Selection& s) {
    std::array<bool, DiceCount> aside{};
    FaceCounts left = s.take;
    for (int i = 0; i < DiceCount; ++i) {
        // The count runs down as dice are marked: with three dice of a face and two to take, the
        // first two are put aside and the third stays.
        if (p.thrown[i] && left[game.DieFace[i]] > 0) {
            --left[game.DieFace[i]];
            aside[i] = true;
        }
    }
    return aside;
}

// What the win policy's values of a turn depend on.
struct TurnKey {
    std::uint64_t table = 0;
    Rules rules;
    std::array<SeatKind, SeatCount> kinds{};
    std::int32_t running = 0;
    std::int32_t seat = 0;
    std::array<std::int32_t, SeatCount> scores{};
    std::array<std::int32_t, SeatCount> misses{};
    // The dice and the turn total are left out on purpose: the evaluator takes them as arguments,
    // so one evaluator serves every throw of the turn.
    friend bool operator==(const TurnKey&, const TurnKey&) = default;
};

// The win policy's values of the turn now in play, kept while the turn lasts:
// they are worked out for the whole turn at once.
const TurnEvaluator* winEvaluator(const GameState& game, const Rules& rules,
                                  const WinTable* table) {
    thread_local TurnKey kept;
    thread_local std::unique_ptr<TurnEvaluator> evaluator;
    if (table == nullptr) return nullptr;
    const TurnKey key{table->Tables().id, rules,       game.PlayerKind, game.GameRunning,
                      game.CurrentPlayer, game.Scores, game.MissesLeft};
    if (!(key == kept)) {
        evaluator = WinEvaluatorFor(game, rules, *table);
        kept = key;
    }
    return evaluator.get();
}

struct Best {
    TurnMove move;
    double value = 0;
};

Best bestMove(const GameState& game, const TurnPosition& p, const TurnEvaluator& e) {
    Best best;
    if (p.beforeFirstThrow) {
        // There is nothing to choose yet, so the move keeps its default and only the value is
        // filled in.
        best.value = e.BeforeThrow(DiceCount, 0);
        return best;
    }
    // Lets the first legal move in even when its value is 0 or less. Without a legal move the
    // result stays at its defaults.
    bool found = false;
    for (const Selection& s : SelectionsOf(p.faces)) {
        for (const bool throwAgain : {false, true}) {
            if (!isLegal(p, s, throwAgain)) continue;
            const double value = valueOf(e, p, s, throwAgain);
            // On equal values the earlier move stays, and since false is tried first, ending wins
            // over throwing again with the same selection.
            if (found && value <= best.value) continue;
            found = true;
            best = {{diceFor(game, p, s), throwAgain}, value};
        }
    }
    return best;
}
} // namespace

Advice Advise(const GameState& game, const Rules& rules, const WinTable* table) {
    const TurnPosition p = positionOf(game);
    const Best points = bestMove(game, p, pointsEvaluator(game, rules));
    Advice advice;
    advice.move = points.move;
    advice.now.expectedTurnPoints = points.value;
    if (const TurnEvaluator* win = winEvaluator(game, rules, table)) {
        const Best chance = bestMove(game, p, *win);
        advice.move = chance.move;
        advice.byWinPolicy = true;
        advice.now.winChance = chance.value;
    }
    return advice;
}

MoveValue EvaluateMove(const GameState& game, const Rules& rules, const TurnMove& move,
                       const WinTable* table) {
    const TurnPosition p = positionOf(game);
    const std::optional<Selection> s = selectionOf(game, p, move);
    const TurnEvaluator* win = winEvaluator(game, rules, table);
    MoveValue value;
    if (win) value.winChance = 0.0;
    if (!isLegal(p, s, move.throwAgain)) return value;
    value.expectedTurnPoints = valueOf(pointsEvaluator(game, rules), p, *s, move.throwAgain);
    if (win) value.winChance = valueOf(*win, p, *s, move.throwAgain);
    return value;
}

bool IsLegalMove(const GameState& game, const TurnMove& move) {
    const TurnPosition p = positionOf(game);
    return isLegal(p, selectionOf(game, p, move), move.throwAgain);
}

double FreshTurnExpectedPoints(const Rules& rules) {
    return PointsPolicy::For(UnitRules(rules).bank).BeforeThrow(DiceCount, 0);
}
