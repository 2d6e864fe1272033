// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "BoardPainting.h"
#include "QImageCanvas.h"
#include "TableGeometry.h"

#include "Clock.h"
#include "EngineHooks.h"
#include "GameState.h"
#include "MessageBoxes.h"

#include <QTest>

#include <cstdlib>

// Renders the expected board and brackets each test with known global state. The constructor
// resets the game and hooks, points the settings at a temporary folder and replaces clock and
// message boxes, all before StartForm builds the window. The replaced boxes record what the window
// asks. PaintedBoard draws from the same global state, so tests can compare the window against it.
QImage PaintedBoard() {
    QImage image(WholeBoard.right + 1, WholeBoard.bottom + 1, QImage::Format_RGB32);
    QImageCanvas canvas(image);
    PaintBoard(canvas);
    return image;
}

AppTest::AppTest() {
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    Game = GameState{};
    Hooks = EngineHooks{};
    CalendarSeconds = [] { return StartSeconds; };
    ShowWarningBox = [this](QWidget* owner, const QString& text) {
        EXPECT_EQ(owner, form.get());
        warnings << text;
    };
    AskYesNo = [this](QWidget* owner, const QString& text) {
        EXPECT_EQ(owner, form.get());
        questions << text;
        return answerYes;
    };
}

AppTest::~AppTest() {
    // The window goes first, while the test's boxes and clock are still in place; both box
    // functions capture this fixture and must not outlive it.
    form.reset();
    UseRealMessageBoxes();
    UseSystemClocks();
    unsetenv("XDG_CONFIG_HOME");
}

void AppTest::StartForm() {
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

QPoint AppTest::InWindow(int x, int y) const {
    return Client().mapTo(form.get(), QPoint(x, y));
}
