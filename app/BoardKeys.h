// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyFocus.h"
#include "WindowCommands.h"

#include <QObject>

#include <array>
#include <optional>

class ClientArea;
class QKeyEvent;
class QPushButton;
class TForm1;

// The keys of the main window. Ctrl+T and Ctrl+N press the two buttons, F1 and
// Ctrl+Q choose Help > Contents and Game > End, 1 to 5 click the slots. The
// board takes the focus by Tab; there the arrows and Tab move over the dice
// and slots, Space clicks and Enter double-clicks the focused one.
//
// The focus ring shows only while the board or a button has the focus and a
// key was used since the last mouse press on it, so the mouse player's board
// stays as it was; and not while a computer seat plays.
class BoardKeys final : public QObject, public WindowCommands {
    Q_OBJECT

  public:
    BoardKeys(TForm1& form, ClientArea& board);

    // The target the keys act on while the board has the focus.
    std::optional<FocusTarget> Focused() override;
    bool TakesCommands() override;
    // The target the ring is on, if it shows.
    std::optional<FocusTarget> Marked();

  signals:
    // The focused target changed, or the board gained or lost the focus.
    void focusMoved();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<PixelRect> markArea();
    bool showing() const;
    void buttonEvent(const QEvent& event);
    void addWindowKeys(TForm1& form);
    bool boardKey(const QKeyEvent& key);
    void clickSlot(int slot);
    void focusChanged();

    ClientArea& board;
    std::array<QPushButton*, 2> buttons{};
    KeyFocus focus;
    // A key was used since the last mouse press on the board.
    bool shown = false;
};
