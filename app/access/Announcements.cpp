// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcements.h"

#include "NewsWords.h"
#include "Notification.h"

#include <QTimer>
#include <QWidget>

namespace {
struct NewsText {
    QStringList& pending;
    QString& onTurn;

    void operator()(const ThrowNews& news) const { pending << ThrowWords(news); }
    void operator()(const PutAsideNews& news) const { pending << PutAsideWords(news); }
    void operator()(const TurnPointsNews& news) const {
        pending << TurnPointsWords(news.points, news.bankable);
    }
    // Who is on turn is said once, after every result.
    void operator()(const TurnNews& news) const {
        if (news.ended) pending << TurnEndWords(*news.ended);
        onTurn = news.onTurn >= 0 ? OnTurnWords(news.onTurn) : QString();
    }
};
} // namespace

Announcements::Announcements(QWidget& window) : QObject(&window) {
    notice = new SpokenNotice(window);
}

void Announcements::Tell(const GameNews& news) {
    std::visit(NewsText{pending, onTurn}, news);
    if (posted) return;
    posted = true;
    QTimer::singleShot(0, this, &Announcements::sayPending);
}

void Announcements::Say(const QString& text) {
    notice->Say(text);
}

void Announcements::sayPending() {
    posted = false;
    if (!onTurn.isEmpty()) pending << onTurn;
    const QString text = pending.join(' ');
    pending.clear();
    onTurn.clear();
    if (!text.isEmpty()) Say(text);
}
