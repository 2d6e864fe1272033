// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenAdvice.h"

#include "Notification.h"

SpokenAdvice::SpokenAdvice(const QString& text, QWidget* box) : QLabel(text, box) {
    SpeakAsNotification(QStringLiteral("SpokenAdvice"));
    setAccessibleName(text);
}

void SpokenAdvice::Say(const QString& text, const QString& spoken) {
    SetQuietly(text);
    setAccessibleName(spoken);
    // Appearing, the label tells of its showing itself; shown already, the
    // old advice goes and the new one comes.
    if (isVisible()) SayAgain(*this);
}

void SpokenAdvice::SetQuietly(const QString& text) {
    setText(text);
    setAccessibleName(text);
}
