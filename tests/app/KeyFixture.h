// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AppFixture.h"

#include "GameCommands.h"
#include "GameState.h"

#include <QTest>
#include <QWindow>

// The main window shown and active, so that key events sent through its
// platform window take the way a keyboard's do, shortcuts included.
class KeyTest : public AppTest {
  protected:
    void SetUp() override {
        StartForm();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->windowHandle(), k, modifiers);
    }

    // Ann, a Human, against Ben; a computer Ben plays without pauses.
    static void startGame(SeatKind ben) {
        Game.PlayerNames = {"Ann", "Ben", "", ""};
        Game.PlayerKind = {Human, ben, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        Game.Delay = 0;
        StartGame();
    }
};
