// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsWords.h"

#include "BoardDescription.h"
#include "BoardWords.h"
#include "GameState.h"
#include "Rules.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
class NewsWords {
    Q_DECLARE_TR_FUNCTIONS(NewsWords)
};

QString faceList(const std::vector<std::int32_t>& faces) {
    QStringList words;
    for (const std::int32_t face : faces)
        words << QString::number(face);
    return words.join(QStringLiteral(", "));
}

QString seatName(int seat) {
    return QString::fromStdString(Game.PlayerNames[static_cast<std::size_t>(seat)]);
}

QString noGame() {
    return NewsWords::tr("No game running.");
}
} // namespace

QString ThrowWords(const ThrowNews& news) {
    return (news.scores ? NewsWords::tr("Thrown: %1.")
                        : NewsWords::tr("Thrown: %1. Nothing scores."))
        .arg(faceList(news.faces));
}

QString PutAsideWords(const PutAsideNews& news) {
    return NewsWords::tr("Put aside: %1.").arg(faceList(news.faces)) + ' ' +
           TurnPointsWords(news.turnPoints, news.bankable);
}

QString TurnPointsWords(std::int32_t points, bool bankable) {
    return (bankable ? NewsWords::tr("Turn points %1, enough to bank.")
                     : NewsWords::tr("Turn points %1, not enough."))
        .arg(points);
}

QString TurnEndWords(const TurnEndNews& news) {
    const QString name = seatName(news.seat);
    // One arg call for all, so that a "%2" in a name stays as it is.
    switch (news.outcome) {
    case TurnOutcome::Scored:
        return NewsWords::tr("%1 scores %2, total %3.")
            .arg(name, QString::number(news.points), QString::number(news.total));
    case TurnOutcome::Penalty:
        return NewsWords::tr("%1 loses %2 points.").arg(name, QString::number(news.points));
    case TurnOutcome::Failed:
        break;
    }
    // Without a penalty no failed turns are counted.
    if (!HasPenalty(GameRules)) return NewsWords::tr("%1's turn fails.").arg(name);
    return NewsWords::tr("%1's turn fails; failed turns left %2.")
        .arg(name, QString::number(news.failedTurnsLeft));
}

QString OnTurnWords(int seat) {
    return NewsWords::tr("%1's turn.").arg(seatName(seat));
}

QString SeatLinesWords() {
    QStringList lines;
    for (int seat = 0; seat < SeatCount; ++seat)
        if (Game.PlayerKind[static_cast<std::size_t>(seat)] != NoPlayer)
            lines << QString::fromStdString(SeatDescription(seat)) + '.';
    return lines.isEmpty() ? noGame() : lines.join(' ');
}

QString TurnPointsNowWords() {
    if (Game.GameRunning != 1) return noGame();
    const TurnPointsView view = ViewOfTurnPoints();
    return TurnPointsWords(view.points, view.bankable);
}
