// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardAccessible.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <array>

// Tells a screen reader what changed on the board: after every drawing and
// every move of the keyboard focus, the names and states of the board's
// children are compared with what it was last told.
class BoardAccessibilityEvents final : public QObject {
    Q_OBJECT

  public:
    explicit BoardAccessibilityEvents(QWidget& board);

    // The board was drawn or the keyboard focus moved.
    void BoardChanged();

  private:
    QWidget& board;
    // What was last told; nothing before the first look.
    bool told = false;
    std::array<QString, BoardAccessible::ItemCount> names;
    std::array<QAccessible::State, BoardAccessible::ItemCount> states;
    int focused = -1;
};
