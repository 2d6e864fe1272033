// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "X11CloseRequests.h"

#include <QObject>

#include <functional>

class QWidget;

// Qt drops a close request for a window that a modal box blocks. A game of
// computer seats without pauses reads no window message until its winner box
// is open, so a request made during the game would be lost there, and so
// would one made under a warning. This keeps such a request and closes the
// window, the ordinary way with its question, once the box is gone and the
// command that opened it has returned (or a computer seat pauses).
class HeldCloseRequest final : public QObject {
    Q_OBJECT

  public:
    // answeredByQuestion: whether the window's own close question is open,
    // which answers a request that comes meanwhile.
    HeldCloseRequest(QWidget& window, std::function<bool()> answeredByQuestion);

    // A close request for the window has come in, which Qt may drop.
    void Requested();
    bool Held() const { return held; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void closeWhenFree();

    QWidget& window;
    std::function<bool()> answeredByQuestion;
    X11CloseRequests requests;
    bool held = false;
};
