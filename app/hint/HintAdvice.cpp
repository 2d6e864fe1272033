// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintAdvice.h"

#include "BoardDescription.h"
#include "Strategy.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
std::string fixed(double value, const char* format) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// What a move is worth, as the policy that advised it counts.
std::string worth(const MoveValue& value, bool byWinPolicy) {
    if (byWinPolicy && value.winChance) return fixed(100 * *value.winChance, "%.1f %%");
    return fixed(value.expectedTurnPoints, "%.1f");
}

std::string measure(bool byWinPolicy) {
    return byWinPolicy ? "Your chance to win"
                       : "Expected points of this turn under the points policy";
}

TurnMove asideNow(const GameState& game) {
    TurnMove move;
    for (int die = 0; die < DiceCount; ++die)
        move.aside[die] = game.DieState[die] == PutAside;
    return move;
}

// The better of throwing and ending with the dice aside as they lie.
MoveValue bestWithDiceAsTheyLie(const GameState& game, const WinTable* table, bool byWinPolicy) {
    const auto score = [byWinPolicy](const MoveValue& v) {
        return byWinPolicy && v.winChance ? *v.winChance : v.expectedTurnPoints;
    };
    std::optional<MoveValue> best;
    TurnMove move = asideNow(game);
    for (const bool throwAgain : {true, false}) {
        move.throwAgain = throwAgain;
        if (!IsLegalMove(game, move)) continue;
        const MoveValue value = EvaluateMove(game, move, table);
        if (!best || score(value) > score(*best)) best = value;
    }
    return best.value_or(MoveValue{});
}

// How the advice names the dice. On the screen the rings show which die is
// meant, so its face is enough; a screen reader needs to know which of two
// dice of one face, so it hears each die as the board's items name it.
struct Wording {
    const char* putAside;
    std::string (*die)(const GameState& game, int die);
};
const Wording Shown{"Put aside the marked dice: ", [](const GameState& game, int die) {
                        return std::to_string(game.DieFace[die]);
                    }};
const Wording Spoken{
    "Put aside ", [](const GameState& game, int die) { return DieName(die, game.DieFace[die]); }};

std::string dice(const GameState& game, const std::array<bool, DiceCount>& which,
                 const Wording& words) {
    std::string list;
    for (int die = 0; die < DiceCount; ++die) {
        if (!which[die]) continue;
        if (!list.empty()) list += ", ";
        list += words.die(game, die);
    }
    return list;
}

std::string moveText(const GameState& game, const TurnMove& move, const Wording& words) {
    std::array<bool, DiceCount> takeBack{};
    bool allAside = true;
    for (int die = 0; die < DiceCount; ++die) {
        takeBack[die] = game.DieState[die] == PutAside && !move.aside[die];
        allAside = allAside && (move.aside[die] || game.DieState[die] == KeptAside);
    }
    std::string text;
    const std::string aside = dice(game, move.aside, words);
    text += aside.empty() ? "Nothing here scores." : words.putAside + aside + ".";
    const std::string back = dice(game, takeBack, words);
    if (!back.empty()) text += " Take back: " + back + ".";
    text += "\n";
    if (!move.throwAgain) return text + "Then end the turn with Next Player.";
    return text + (allAside ? "Then throw all five dice again." : "Then throw again.");
}
// Why a two-seat game is advised by the points policy.
std::string pointsPolicyReason(const WinTable* table, bool tableComing) {
    if (table)
        return "This is the points policy's advice: the strategy table does not cover "
               "these scores.";
    if (tableComing) return "This is the points policy's advice until the strategy table is ready.";
    return "This is the points policy's advice: there is no strategy table.";
}
} // namespace

bool IsTwoSeatGame(const GameState& game) {
    return std::ranges::count_if(game.PlayerKind, [](SeatKind kind) { return kind != NoPlayer; }) ==
           2;
}

Hint HintFor(const GameState& game, const WinTable* table, bool tableComing) {
    const Advice advice = Advise(game, table);
    Hint hint;
    for (int die = 0; die < DiceCount; ++die)
        hint.marked.set(die, advice.move.aside[die]);
    hint.throwNext = advice.move.throwAgain;

    const bool byWin = advice.byWinPolicy;
    const MoveValue after = EvaluateMove(game, advice.move, table);
    std::string value;
    if (game.MustThrow == 1) {
        value = measure(byWin) + ": " + worth(advice.now, byWin) + ".";
    } else {
        value = measure(byWin) + ": ";
        // With nothing put aside yet there is no way the dice lie to weigh.
        const TurnMove lying = asideNow(game);
        if (lying.aside == TurnMove{}.aside || lying.aside == advice.move.aside)
            value += worth(after, byWin) + ".";
        else
            value += worth(bestWithDiceAsTheyLie(game, table, byWin), byWin) +
                     " as the dice lie now, " + worth(after, byWin) + " after this move.";
    }
    if (!byWin && IsTwoSeatGame(game)) value += "\n" + pointsPolicyReason(table, tableComing);
    const auto say = [&](const Wording& words) {
        return (game.MustThrow == 1 ? "Throw the dice." : moveText(game, advice.move, words)) +
               "\n" + value;
    };
    hint.text = say(Shown);
    hint.spoken = say(Spoken);
    return hint;
}
