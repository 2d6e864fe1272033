// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Hears that the desktop session ends: SIGTERM and SIGHUP (a logout, a
// terminal closed, a shutdown), and the session manager's request to save.
// Then it calls ended, from the event loop, once; nobody is left to answer a
// question. When the X server goes away, Qt ends the program at once with
// exit status 1; displayLost runs first, and the program ends with 0.
class SessionEnd final : public QObject {
    Q_OBJECT

  public:
    SessionEnd(std::function<void()> ended, std::function<void()> displayLost);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    void end();

    std::function<void()> ended;
    QSocketNotifier* notifier = nullptr;
    bool done = false;
};
