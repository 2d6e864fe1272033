// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HiddenAccessKey.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {
class AccessKey final : public QObject {
  public:
    AccessKey(QMenu& menu, QAction& item, const QString& letter)
        : QObject(&menu), menu(menu), item(&item), letter(letter.toLower()) {
        menu.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !item) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
            key.text().toLower() != letter || !item->isEnabled())
            return false;
        // Chosen as Return chooses the active item, so the menus close as usual.
        menu.setActiveAction(item);
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &choose);
        return true;
    }

  private:
    QMenu& menu;
    QPointer<QAction> item;
    QString letter;
};
} // namespace

void AddHiddenAccessKey(QMenu& menu, QAction& item, const QString& letter) {
    new AccessKey(menu, item, letter);
}
