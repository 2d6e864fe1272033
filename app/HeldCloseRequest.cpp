// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeldCloseRequest.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
bool blocked(const QWidget& window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal != nullptr && modal != window.windowHandle();
}
} // namespace

HeldCloseRequest::HeldCloseRequest(QWidget& watched, std::function<bool()> questionOpen)
    : QObject(&watched), window(watched), answeredByQuestion(std::move(questionOpen)),
      requests(watched, [this] { Requested(); }) {
    window.installEventFilter(this);
}

void HeldCloseRequest::Requested() {
    if (blocked(window) && !answeredByQuestion()) held = true;
}

bool HeldCloseRequest::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window) return false;
    if (event->type() == QEvent::Close) held = false; // the window is being asked now
    if (event->type() == QEvent::WindowUnblocked && held)
        // Not here, inside the command that opened the box: once it has returned.
        QTimer::singleShot(0, this, &HeldCloseRequest::closeWhenFree);
    return false;
}

void HeldCloseRequest::closeWhenFree() {
    // Another box opened meanwhile: its end sends the window here again.
    if (!held || blocked(window)) return;
    held = false;
    window.close();
}
