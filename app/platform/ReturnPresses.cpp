// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReturnPresses.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
// Sees the button's events before the button does and turns a plain Return or Enter press into
// click(). As the button's child it is deleted along with it.
class ReturnFilter final : public QObject {
  public:
    explicit ReturnFilter(QPushButton& button) : QObject(&button), button(button) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &button || event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        // Enter on the keypad carries KeypadModifier and still counts; with Ctrl or Shift held the
        // press goes on to the button.
        if (key.modifiers() & ~Qt::KeypadModifier) return false;
        // A held key presses once, as a held Space does.
        if (!key.isAutoRepeat()) button.click();
        // Repeats are consumed too, so none travels on to a parent widget.
        return true;
    }

  private:
    QPushButton& button;
};
} // namespace

void ReturnPresses(QPushButton& button) {
    button.installEventFilter(new ReturnFilter(button));
}
