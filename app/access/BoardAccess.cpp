// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardAccess.h"

#include "Announcements.h"
#include "BoardAccessibilityEvents.h"
#include "GameNews.h"
#include "NewsWords.h"

#include <QAccessible>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <vector>

namespace {
// Plain letters: no access key of the menus, which all take Alt.
struct ReadingKey {
    Qt::Key key;
    QString (*words)();
};
const std::vector<ReadingKey> ReadingKeys{
    {Qt::Key_T, TurnPointsNowWords},
    {Qt::Key_S, SeatLinesWords},
};
} // namespace

BoardAccess::BoardAccess(QWidget& board, WindowCommands& commands)
    : QObject(&board), commands(commands) {
    setObjectName("BoardAccess");
    events = new BoardAccessibilityEvents(board);
    announcements = new Announcements(*board.window());
    for (const ReadingKey& key : ReadingKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.key), board.window());
        connect(shortcut, &QShortcut::activated, this,
                [this, words = key.words] { announcements->Say(words()); });
    }
}

void BoardAccess::BoardChanged() {
    events->BoardChanged();
}

void BoardAccess::WatchGame() {
    WatchGameNews([] { return QAccessible::isActive(); },
                  [this](const GameNews& news) { announcements->Tell(news); });
}
