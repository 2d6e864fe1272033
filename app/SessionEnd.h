// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Hears that the desktop session ends: SIGTERM and SIGHUP (a logout, a
// terminal closed, a shutdown), and the session manager's request to save.
// Then it calls ended, from the event loop, once; nobody is left to answer a
// question.
class SessionEnd final : public QObject {
    Q_OBJECT

  public:
    explicit SessionEnd(std::function<void()> ended);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    void end();

    std::function<void()> ended;
    QSocketNotifier* notifier = nullptr;
    bool done = false;
};
