// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardKeys.h"

#include "ClientArea.h"
#include "Form1.h"
#include "GameState.h"
#include "PauseEvents.h"
#include "PointerInput.h"
#include "QuitKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <vector>

namespace {
// None of them is an access key of the menus (Alt and a letter).
struct WindowKey {
    QKeySequence keys;
    void (TForm1::*handler)();
};
const std::vector<WindowKey> WindowKeys{
    {QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::Button1Click},
    {QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::Button2Click},
    {QKeySequence(Qt::Key_F1), &TForm1::Contents1Click},
    {EndKeys, &TForm1::End1Click},
};

bool isBacktab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Backtab ||
           (key.key() == Qt::Key_Tab && key.modifiers().testFlag(Qt::ShiftModifier));
}
} // namespace

BoardKeys::BoardKeys(TForm1& form, ClientArea& board) : QObject(&board), board(board) {
    setObjectName("BoardKeys");
    // By Tab only: a click must not take the focus from the buttons, whose
    // look would change. The board comes before them in the focus chain, so
    // the throw button is given the focus the window starts with, as before;
    // Tab goes round from it to the other button, the board and back.
    board.setFocusPolicy(Qt::TabFocus);
    buttons = {form.findChild<QPushButton*>("Button1"), form.findChild<QPushButton*>("Button2")};
    buttons[0]->setFocus();
    board.installEventFilter(this);
    for (QPushButton* button : buttons)
        button->installEventFilter(this);
    board.SetFocusMark([this] { return markArea(); });
    addWindowKeys(form);
}

std::optional<PixelRect> BoardKeys::markArea() {
    if (const auto target = Marked()) return FocusMarkArea(*target);
    if (!showing()) return std::nullopt;
    for (const QPushButton* button : buttons)
        if (button->hasFocus()) {
            const QRect area = button->geometry();
            return ButtonFocusMarkArea({area.left(), area.top(), area.right(), area.bottom()});
        }
    return std::nullopt;
}

// Hidden while a computer seat plays: the keys wait for its turn to end.
bool BoardKeys::showing() const {
    const bool computerPlays = Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
                               Game.PlayerKind[Game.CurrentPlayer] == Computer;
    return shown && !computerPlays;
}

std::optional<FocusTarget> BoardKeys::Focused() {
    if (!board.hasFocus()) return std::nullopt;
    return focus.Current();
}

bool BoardKeys::TakesCommands() {
    return !HandlingEventsDuringPause();
}

std::optional<FocusTarget> BoardKeys::Marked() {
    return showing() ? Focused() : std::nullopt;
}

void BoardKeys::addWindowKeys(TForm1& form) {
    for (const WindowKey& key : WindowKeys) {
        auto* shortcut = new QShortcut(key.keys, &form);
        connect(shortcut, &QShortcut::activated, &form, key.handler);
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + slot), &form);
        connect(shortcut, &QShortcut::activated, this, [this, slot] { clickSlot(slot); });
    }
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &board) {
        buttonEvent(*event);
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return boardKey(static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(*event).reason();
        if (reason == Qt::TabFocusReason) focus.First();
        if (reason == Qt::BacktabFocusReason) focus.Last();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) shown = true;
        focusChanged();
        return false;
    }
    case QEvent::FocusOut:
        focusChanged();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        shown = false;
        board.UpdateFocusMark();
        return false;
    default:
        return false;
    }
}

// The buttons' ring shows as the board's does: once a key has moved the
// focus to them or pressed them, until a mouse press.
void BoardKeys::buttonEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) shown = true;
        break;
    }
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        const bool presses =
            key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (presses && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) shown = true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        shown = false;
        break;
    case QEvent::FocusOut:
        break;
    default:
        return;
    }
    board.UpdateFocusMark();
}

bool BoardKeys::boardKey(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool wasShown = shown;
    shown = true;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focus.Cycle(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focus.Cycle(true);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Past the last or first target the focus leaves the board as usual.
        if (!focus.Step(!isBacktab(key))) return false;
        break;
    case Qt::Key_Space:
        focus.Click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focus.DoubleClick();
        break;
    default:
        shown = wasShown;
        return false;
    }
    focusChanged();
    return true;
}

void BoardKeys::clickSlot(int slot) {
    if (board.hasFocus()) {
        shown = true;
        focus.SetSlot(slot);
    }
    ClickSlot(slot);
    focusChanged();
}

// Shows the ring where it now is and tells whoever follows the focus.
void BoardKeys::focusChanged() {
    board.UpdateFocusMark();
    emit focusMoved();
}
