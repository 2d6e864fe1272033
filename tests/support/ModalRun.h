// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Shows a dialog with its real modal loop (showModal); whileShown runs once the
// dialog is active and must end it. A watchdog ends a loop that would otherwise hang.
inline void RunModal(QDialog& dialog, const std::function<void()>& showModal,
                     const std::function<void()>& whileShown) {
    constexpr int WatchdogMs = 5000;
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        dialog.done(0);
    });
    watchdog.start(WatchdogMs);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        whileShown();
    });
    showModal();
    EXPECT_FALSE(watchdogFired) << "the dialog was not closed";
    EXPECT_FALSE(dialog.isVisible());
}
