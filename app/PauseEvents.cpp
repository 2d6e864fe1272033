// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PauseEvents.h"

#include "QuitKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {
int pausesHandlingEvents = 0;

// Dropped, not kept for later: on X11 Qt holds the window manager's close
// request back with the input that ExcludeUserInputEvents defers, and a click
// kept until the turn is over would act on a board the player has not seen.
// Pointer moves still come through: they run no command, and the board's
// right click and double click act where the pointer last moved. The keys
// that end the program come through, as the window manager's close does.
bool isQuitKey(const QEvent& event) {
    if (event.type() == QEvent::Shortcut)
        return IsQuitKey(static_cast<const QShortcutEvent&>(event).key());
    if (event.type() != QEvent::ShortcutOverride) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return !key.isAutoRepeat() && IsQuitKey(QKeySequence(key.keyCombination()));
}

class InputDrop final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (QApplication::activeModalWidget() != nullptr || event->type() == QEvent::MouseMove ||
            isQuitKey(*event))
            return QObject::eventFilter(watched, event);
        return event->isInputEvent() || event->type() == QEvent::Shortcut ||
               event->type() == QEvent::InputMethod;
    }
};
} // namespace

void HandleEventsDuringPause() {
    ++pausesHandlingEvents;
    InputDrop drop;
    QCoreApplication::instance()->installEventFilter(&drop);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&drop);
    --pausesHandlingEvents;
}

bool HandlingEventsDuringPause() {
    return pausesHandlingEvents > 0;
}
