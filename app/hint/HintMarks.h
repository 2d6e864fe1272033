// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <QObject>

#include <array>
#include <bitset>

class HintRing;
class QWidget;

// The hint's marks on the board: a ring over each die the best play puts
// aside, where it lies (on the table or in its slot), and one round the button
// to press next. The marks are widgets of their own above the board, so the
// board's drawing stays exactly as it is; hidden, they draw nothing at all.
class HintMarks final : public QObject {
    Q_OBJECT

  public:
    explicit HintMarks(QWidget* board);

    // Marks the given dice at the places GameState gives them now, and the button.
    void Show(std::bitset<DiceCount> dice, const QWidget& button);
    void Hide();

    std::bitset<DiceCount> MarkedDice() const;
    // The widget the button mark surrounds, or null.
    const QWidget* MarkedButton() const;

  private:
    std::array<HintRing*, DiceCount> dieMarks{};
    HintRing* buttonMark = nullptr;
    const QWidget* markedButton = nullptr;
};
