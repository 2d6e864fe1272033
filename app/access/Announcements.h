// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameNews.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class SpokenNotice;

// Tells a screen reader what happens in the game, without moving the
// keyboard focus: through a notification of the main window that shows
// nothing on the screen, which a screen reader speaks, cutting off what it
// said before.
//
// The news of one step is said together, once the program is back in the
// event loop: a computer's turn in a pause, or all the turns of computer
// seats played without pauses, of which only their results and who is on
// turn in the end are said.
class Announcements final : public QObject {
    Q_OBJECT

  public:
    explicit Announcements(QWidget& window);

    void Tell(const GameNews& news);
    // Says text now, cutting off what is said.
    void Say(const QString& text);

  private:
    void sayPending();

    SpokenNotice* notice = nullptr;
    QStringList pending;
    QString onTurn;
    bool posted = false;
};
