// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The hint box's advice text, which a screen reader takes for a notification:
// it speaks the advice as soon as it shows, without the keyboard focus ever
// leaving the board.
class SpokenAdvice final : public QLabel {
    Q_OBJECT

  public:
    SpokenAdvice(const QString& text, QWidget* box);

    // Shows `text` and has `spoken` read out: at once if the advice is on the
    // screen already, else as soon as it appears there.
    void Say(const QString& text, const QString& spoken);
    // Shows `text`, read out as it stands only when the reader is asked for it.
    void SetQuietly(const QString& text);
};
