// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachWords.h"

#include "HintAdvice.h"
#include "Translations.h"

#include <QCoreApplication>

namespace {
class CoachWords {
    Q_DECLARE_TR_FUNCTIONS(CoachWords)
};

constexpr int PerCentDecimals = 1;
constexpr int PointsDecimals = 1;

// A cost in its measure, as a number to go into the sentence.
QString amount(double cost, bool byWinChance) {
    return byWinChance ? DecimalText(100 * cost, PerCentDecimals)
                       : DecimalText(cost, PointsDecimals);
}

QString bestMove(const GameState& game, const TurnMove& best, bool spoken) {
    const QString dice = QString::fromStdString(DiceList(game, best.aside, spoken));
    return best.throwAgain ? CoachWords::tr("put aside %1 and throw again").arg(dice)
                           : CoachWords::tr("put aside %1 and end the turn").arg(dice);
}
} // namespace

QString DecisionWords(const GameState& game, const DecisionCost& cost, bool spoken) {
    if (cost.cost <= BestWithin) return CoachWords::tr("Coach: best move.");
    const QString best = bestMove(game, cost.best, spoken);
    const QString paid = amount(cost.cost, cost.byWinChance);
    return cost.byWinChance
               ? CoachWords::tr("Coach: that cost %1 % of your chance to win; best was to %2.")
                     .arg(paid, best)
               : CoachWords::tr("Coach: that cost %1 points of this turn on average; best was "
                                "to %2.")
                     .arg(paid, best);
}

QString ReviewWords(const QString& name, const SeatReview& review) {
    QString text = CoachWords::tr("Coach: %1 made %2 decisions, %3 of them best.")
                       .arg(name, QString::number(review.decisions), QString::number(review.best));
    if (review.costliest.empty()) return text;
    const QString total = amount(review.totalCost, review.byWinChance);
    text +=
        " " + (review.byWinChance
                   ? CoachWords::tr("In all they cost %1 % of the chance to win.").arg(total)
                   : CoachWords::tr("In all they cost %1 points of turns on average.").arg(total));
    QStringList costly;
    for (const CostlyDecision& decision : review.costliest)
        costly << CoachWords::tr("round %1 (%2)")
                      .arg(QString::number(decision.round),
                           amount(decision.cost, review.byWinChance));
    return text + " " + CoachWords::tr("Costliest: %1.").arg(costly.join(", "));
}
