// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClientArea.h"
#include "Form1.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// The whole board as the paint event draws it from GameState now.
QImage PaintedBoard();

// A settings folder of its own, a fresh GameState, a fixed clock and message
// boxes answered by the test. The main window is built by StartForm, after
// the test has prepared the settings it is to read.
class AppTest : public testing::Test {
  protected:
    AppTest();
    ~AppTest() override;

    // Builds the main window, shows it and waits until it is on the screen.
    void StartForm();

    // A point of the client area in the coordinates of the window's platform
    // window, where real pointer events arrive.
    QPoint InWindow(int x, int y) const;

    ClientArea& Client() const { return form->Client(); }

    static constexpr std::int64_t StartSeconds = 1000;

    QTemporaryDir config;
    std::unique_ptr<TForm1> form;
    QStringList warnings;
    QStringList questions;
    bool answerYes = true;
};
