// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerDecision.h"

#include <array>
#include <utility>

namespace {
using Outcome = const ThrowOutcome&;

struct DecisionRow {
    bool (*applies)(Outcome);
    bool throwAgain;
};

constexpr bool Again = true;
constexpr bool Stop = false;

// Tried from the top; the first row that applies decides. A free of 0 always
// leaves left 0, so the first row takes it.
// clang-format off
constexpr std::array<DecisionRow, 10> Decisions{{
    /* 1 */ {[](Outcome t) { return t.left == 0; }, Again}, // hot dice
    /* 2 */ {[](Outcome t) { return t.left == 1 && t.total >= t.minimum; }, Stop},
    /* 3 */ {[](Outcome t) { return t.free == 1; }, Stop},
    /* 4 */ {[](Outcome t) { return t.free == 2 && t.banked >= t.minimum; }, Stop},
    /* 4 */ {[](Outcome t) { return t.free == 2 && t.chosen >= 1; }, Again},
    /* 4 */ {[](Outcome t) { return t.free == 2 && t.chosen == 0; }, Stop},
    /* 5 */ {[](Outcome t) { return t.free >= 3 && t.chosen == 0; }, Stop},
    /* 5 */ {[](Outcome t) { return t.free >= 3 && t.left <= 2 && t.banked >= t.minimum; }, Stop},
    /* 5 */ {[](Outcome t) { return t.free >= 3 && t.left >= 3 && t.banked >= t.minimum + t.margin; }, Stop},
    /* 5 */ {[](Outcome t) { return t.free >= 3; }, Again},
}};
// clang-format on
} // namespace

bool ThrowAgain(const ThrowOutcome& outcome) {
    // The rows are walked at compile time, so each test is a constant that is
    // compiled in place rather than called through a pointer after each throw.
    const auto decide = [&outcome]<std::size_t... Row>(std::index_sequence<Row...>) {
        bool throwAgain = Stop;
        (void)((Decisions[Row].applies(outcome) &&
                (throwAgain = Decisions[Row].throwAgain, true)) ||
               ...);
        return throwAgain;
    };
    return decide(std::make_index_sequence<Decisions.size()>{});
}
