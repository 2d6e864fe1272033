// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Has a screen reader take the widgets of this class for notifications: it
// speaks one, its accessible name, as it starts showing, whoever has the focus.
void SpeakAsNotification(const QString& className);

// Tells a screen reader that the shown notification went and came back, so
// that it speaks it again with what it says now.
void SayAgain(QWidget& notification);

// A notification that shows nothing and takes no input: it is there to be
// spoken, cutting off what the screen reader said before. It shows from the
// first time it has something to say.
class SpokenNotice final : public QWidget {
    Q_OBJECT

  public:
    explicit SpokenNotice(QWidget& window);

    void Say(const QString& text);
};
