// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardAccessibilityEvents.h"

namespace {
// The states that follow the game; the others never change.
QAccessible::State gameStates(const QAccessible::State& state) {
    QAccessible::State kept;
    kept.focusable = state.focusable;
    kept.checkable = state.checkable;
    kept.focused = state.focused;
    kept.checked = state.checked;
    kept.invisible = state.invisible;
    return kept;
}

QAccessible::State changedStates(const QAccessible::State& before,
                                 const QAccessible::State& after) {
    QAccessible::State changed;
    changed.focusable = before.focusable != after.focusable;
    changed.checkable = before.checkable != after.checkable;
    changed.focused = before.focused != after.focused;
    changed.checked = before.checked != after.checked;
    changed.invisible = before.invisible != after.invisible;
    return changed;
}

bool anyState(const QAccessible::State& state) {
    return state.focusable || state.checkable || state.focused || state.checked || state.invisible;
}
} // namespace

BoardAccessibilityEvents::BoardAccessibilityEvents(QWidget& board)
    : QObject(&board), board(board) {}

// Qt passes the events on only while a screen reader listens; comparing the
// fifteen children is cheap beside the drawing that comes before.
void BoardAccessibilityEvents::BoardChanged() {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&board);
    if (!tree) return;
    int nowFocused = -1;
    for (int index = 0; index < BoardAccessible::ItemCount; ++index) {
        QAccessibleInterface* item = tree->child(index);
        const QString name = item->text(QAccessible::Name);
        const QAccessible::State state = gameStates(item->state());
        if (state.focused) nowFocused = index;
        const auto at = static_cast<std::size_t>(index);
        if (told && name != names[at]) {
            QAccessibleEvent event(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        const QAccessible::State changed = changedStates(states[at], state);
        if (told && anyState(changed)) {
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
        // AT-SPI hears of showing only from these.
        if (told && changed.invisible) {
            QAccessibleEvent event(item, state.invisible ? QAccessible::ObjectHide
                                                         : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
        names[at] = name;
        states[at] = state;
    }
    if (nowFocused != -1 && (!told || nowFocused != focused)) {
        QAccessibleEvent event(tree->child(nowFocused), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    focused = nowFocused;
    told = true;
}
