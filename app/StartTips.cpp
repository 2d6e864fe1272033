// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartTips.h"

#include "GameState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QToolTip>
#include <QWidget>

namespace {
const char* const StartTip =
    QT_TRANSLATE_NOOP("StartTips", "No game is running. Choose Game, New to start one.");

// Asked at the moment of showing, so the tip never lags behind the game.
class StartTipFilter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        if (Game.GameRunning == 1) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               QCoreApplication::translate("StartTips", StartTip),
                               static_cast<QWidget*>(watched));
        }
        return true;
    }
};
} // namespace

void ShowStartTip(QWidget& button) {
    button.installEventFilter(new StartTipFilter(&button));
}
