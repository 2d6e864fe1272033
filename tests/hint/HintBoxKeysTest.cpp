// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBox.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// The box beside a game window of its own.
class HintBoxKeysTest : public testing::Test {
  protected:
    void SetUp() override {
        game.resize(632, 434);
        game.show();
        activate(game);
    }

    // The box with the table computing; the keyboard stays with the game.
    void showComputing() {
        box.ShowSolveProgress(40);
        ASSERT_TRUE(box.isVisible());
        // The offscreen platform activates every window shown, sooner or later.
        QCoreApplication::processEvents();
        activate(game);
    }

    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(becomesActive(window));
    }

    // Qt takes a tool window as active with its owner, and the owner with it.
    static bool becomesActive(const QWidget& window) {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }

    static void key(QWidget& window, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), k, modifiers);
    }

    QPushButton& button(const char* name) { return *box.findChild<QPushButton*>(name); }

    void toBox(Qt::KeyboardModifiers modifiers = {}) {
        key(game, Qt::Key_F6, modifiers);
        ASSERT_TRUE(becomesActive(box));
    }

    // An access key presses its button a moment later, as a click shows.
    static bool pressed(const QSignalSpy& spy, qsizetype times) {
        return QTest::qWaitFor([&] { return spy.size() == times; });
    }

    QWidget game;
    QWidget board{&game};
    HintBox box{&game, board};
    QSignalSpy cancelled{&box, &HintBox::cancelRequested};
    QSignalSpy computed{&box, &HintBox::computeRequested};
};

TEST_F(HintBoxKeysTest, F6GoesToTheBoxAndBackAndReturnEscapeOrAltCCancel) {
    showComputing();
    toBox();
    EXPECT_EQ(QApplication::focusWidget(), &button("HintSolveCancel"));
    key(box, Qt::Key_Return);
    EXPECT_EQ(cancelled.size(), 1);
    key(box, Qt::Key_Escape);
    EXPECT_EQ(cancelled.size(), 2) << "Escape presses Cancel";
    key(box, Qt::Key_F6);
    EXPECT_TRUE(becomesActive(game)) << "F6 again goes back";
    toBox(Qt::ShiftModifier);
    key(box, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(pressed(cancelled, 3)) << "Alt+C";
    EXPECT_EQ(computed.size(), 0);
}

TEST_F(HintBoxKeysTest, ComputeTableHasItsKeysAndEscapeWithoutCancelGoesBackToTheGame) {
    showComputing();
    box.EndSolveProgress("Cancelled.", true);
    toBox();
    key(box, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(pressed(computed, 1)) << "Alt+T";
    key(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(computed.size(), 2) << "Enter on the focused button";
    key(box, Qt::Key_Escape);
    EXPECT_TRUE(becomesActive(game));
    EXPECT_TRUE(box.isVisible()) << "the advice stays to be read";
    EXPECT_EQ(cancelled.size(), 0);
}

TEST_F(HintBoxKeysTest, F6DoesNothingWhileTheBoxIsHidden) {
    key(game, Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &game);
}
} // namespace

// A screen reader hears what is computed, a quarter at a time, never a bare
// percentage at every change.
TEST_F(HintBoxKeysTest, TheComputationIsSpokenAQuarterAtATime) {
    auto* notice = box.findChild<QWidget*>("SpokenNotice");
    auto* bar = box.findChild<QWidget*>("HintSolveProgress");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(bar, nullptr);
    const std::pair<int, const char*> steps[] = {
        {0, "Strategy table: 0 % computed."},   {24, "Strategy table: 0 % computed."},
        {25, "Strategy table: 25 % computed."}, {74, "Strategy table: 50 % computed."},
        {99, "Strategy table: 75 % computed."}, {100, "Strategy table: 100 % computed."},
    };
    for (const auto& [percent, said] : steps) {
        box.ShowSolveProgress(percent);
        EXPECT_EQ(notice->accessibleName().toStdString(), said) << percent;
    }
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name).toStdString(), "Strategy table: 100 % computed.");
    EXPECT_EQ(read->valueInterface(), nullptr);

    box.EndSolveProgress("Cancelled.", true);
    box.ShowSolveProgress(30);
    EXPECT_EQ(notice->accessibleName().toStdString(), "Strategy table: 25 % computed.")
        << "said afresh as a new computation starts";
}
