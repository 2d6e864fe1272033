// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <QAccessibleWidget>
#include <QList>

#include <array>

class QAbstractButton;

// The board for a screen reader: its children are the five dice, the five
// slots, the turn points and the four seats of the score board, each named
// as the board shows it, and then the two buttons.
class BoardAccessible final : public QAccessibleWidget {
  public:
    static constexpr int ItemCount = DiceCount + SlotCount + 1 + SeatCount;

    // board is the main window's client area.
    explicit BoardAccessible(QWidget* board);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

  private:
    QList<QAbstractButton*> buttons() const;

    mutable std::array<QAccessible::Id, ItemCount> items{};
};

// Lets Qt build a BoardAccessible for the main window's client area.
void InstallBoardAccessibility();
