// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::array EndingSignals{SIGTERM, SIGHUP};

// The signal handler may only write; the event loop reads the other end.
std::array<int, 2> signalPipe{-1, -1};

void signalled(int) {
    const char byte = 1;
    (void)!write(signalPipe[1], &byte, 1);
}

// Qt's xcb platform says this, and nothing else, just before it calls exit(1).
constexpr QLatin1StringView BrokenDisplay("The X11 connection broke");
std::function<void()> displayLost;
QtMessageHandler qtHandler = nullptr;

void hearMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qtHandler != nullptr) qtHandler(type, context, text);
    if (type != QtWarningMsg || !text.startsWith(BrokenDisplay) || !displayLost) return;
    displayLost();
    std::_Exit(EXIT_SUCCESS);
}
} // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd, std::function<void()> onDisplayLost)
    : ended(std::move(onEnd)) {
    displayLost = std::move(onDisplayLost);
    qtHandler = qInstallMessageHandler(hearMessage);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        manager.release();
        end();
    });
    if (pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (read(signalPipe[0], &byte, 1) > 0) {
        }
        end();
    });
    struct sigaction action {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals)
        sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
    qInstallMessageHandler(qtHandler);
    displayLost = nullptr;
    for (const int signal : EndingSignals)
        std::signal(signal, SIG_DFL);
    delete notifier;
    for (int& fd : signalPipe)
        if (fd >= 0) close(std::exchange(fd, -1));
}

void SessionEnd::end() {
    if (done) return;
    done = true;
    ended();
}
