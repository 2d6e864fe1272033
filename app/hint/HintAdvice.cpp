// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintAdvice.h"

#include "BoardWords.h"
#include "Strategy.h"
#include "Translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {
class HintWords {
    Q_DECLARE_TR_FUNCTIONS(HintWords)
};

std::string words(const QString& text) {
    return text.toStdString();
}

// What a move is worth, as the policy that advised it counts.
QString worth(const MoveValue& value, bool byWinPolicy) {
    if (byWinPolicy && value.winChance)
        return HintWords::tr("%1 %").arg(DecimalText(100 * *value.winChance, 1));
    return DecimalText(value.expectedTurnPoints, 1);
}

// "What is measured: its value."
std::string measured(bool byWinPolicy, const QString& value) {
    const QString measure =
        byWinPolicy ? HintWords::tr("Your chance to win")
                    : HintWords::tr("Expected points of this turn under the points policy");
    return words(HintWords::tr("%1: %2.").arg(measure, value));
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
        const MoveValue value = EvaluateMove(game, GameRules, move, table);
        if (!best || score(value) > score(*best)) best = value;
    }
    return best.value_or(MoveValue{});
}

// How the advice names the dice. On the screen the rings show which die is
// meant, so its face is enough (the dice are "ringed": a click is what marks a
// die); a screen reader needs to know which of two
// dice of one face, so it hears each die as the board's items name it.
struct Wording {
    const char* putAside; // %1 is the list of dice; a plural of their count
    std::string (*die)(const GameState& game, int die);
};
const Wording Shown{
    QT_TRANSLATE_N_NOOP("HintWords", "Put aside the ringed dice: %1."),
    [](const GameState& game, int die) { return std::to_string(game.DieFace[die]); }};
const Wording Spoken{
    QT_TRANSLATE_N_NOOP("HintWords", "Put aside %1."),
    [](const GameState& game, int die) { return DieName(die, game.DieFace[die]); }};

std::string diceIn(const GameState& game, const std::array<bool, DiceCount>& which,
                   const Wording& wording) {
    std::string list;
    for (int die = 0; die < DiceCount; ++die) {
        if (!which[die]) continue;
        if (!list.empty()) list += ", ";
        list += wording.die(game, die);
    }
    return list;
}

std::string moveText(const GameState& game, const TurnMove& move, const Wording& wording) {
    std::array<bool, DiceCount> takeBack{};
    bool allAside = true;
    for (int die = 0; die < DiceCount; ++die) {
        takeBack[die] = game.DieState[die] == PutAside && !move.aside[die];
        allAside = allAside && (move.aside[die] || game.DieState[die] == KeptAside);
    }
    const QString aside = QString::fromStdString(diceIn(game, move.aside, wording));
    const int asideCount = static_cast<int>(std::ranges::count(move.aside, true));
    QString text = aside.isEmpty()
                       ? HintWords::tr("Nothing here scores.")
                       : HintWords::tr(wording.putAside, nullptr, asideCount).arg(aside);
    const QString back = QString::fromStdString(diceIn(game, takeBack, wording));
    if (!back.isEmpty()) text += " " + HintWords::tr("Take back: %1.").arg(back);
    text += "\n";
    // After "Nothing here scores." there is nothing to do first.
    if (!move.throwAgain)
        return words(text + (aside.isEmpty()
                                 ? HintWords::tr("End the turn with Next Player.")
                                 : HintWords::tr("Then end the turn with Next Player.")));
    return words(text + (allAside ? HintWords::tr("Then throw all five dice again.")
                                  : HintWords::tr("Then throw again.")));
}
// Why a two-seat game is advised by the points policy.
std::string pointsPolicyReason(const WinTable* table, bool tableComing) {
    if (table)
        return words(HintWords::tr("This is the points policy's advice: the strategy table does "
                                   "not cover these scores."));
    if (tableComing)
        return words(
            HintWords::tr("This is the points policy's advice until the strategy table is ready."));
    return words(HintWords::tr("This is the points policy's advice: there is no strategy table."));
}
} // namespace

std::string DiceList(const GameState& game, const std::array<bool, DiceCount>& which, bool spoken) {
    return diceIn(game, which, spoken ? Spoken : Shown);
}

bool IsTwoSeatGame(const GameState& game) {
    return std::ranges::count_if(game.PlayerKind, [](SeatKind kind) { return kind != NoPlayer; }) ==
           2;
}

Hint HintFor(const GameState& game, const WinTable* table, bool tableComing) {
    const Advice advice = Advise(game, GameRules, table);
    Hint hint;
    for (int die = 0; die < DiceCount; ++die)
        hint.marked.set(die, advice.move.aside[die]);
    hint.throwNext = advice.move.throwAgain;

    const bool byWin = advice.byWinPolicy;
    const MoveValue after = EvaluateMove(game, GameRules, advice.move, table);
    std::string value;
    if (game.MustThrow == 1) {
        value = measured(byWin, worth(advice.now, byWin));
    } else {
        // With nothing put aside yet there is no way the dice lie to weigh.
        const TurnMove lying = asideNow(game);
        if (lying.aside == TurnMove{}.aside || lying.aside == advice.move.aside)
            value = measured(byWin, worth(after, byWin));
        else
            value =
                measured(byWin, HintWords::tr("%1 as the dice lie now, %2 after this move")
                                    .arg(worth(bestWithDiceAsTheyLie(game, table, byWin), byWin),
                                         worth(after, byWin)));
    }
    if (!byWin && IsTwoSeatGame(game)) value += "\n" + pointsPolicyReason(table, tableComing);
    const auto say = [&](const Wording& wording) {
        return (game.MustThrow == 1 ? words(HintWords::tr("Throw the dice."))
                                    : moveText(game, advice.move, wording)) +
               "\n" + value;
    };
    hint.text = say(Shown);
    hint.spoken = say(Spoken);
    return hint;
}
