// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "Clock.h"
#include "ComputerTurn.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"
#include "SettingsFile.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>

namespace {
// A calendar second every 50 ms, so that each pause takes a tenth of a second.
constexpr auto FastSecond = std::chrono::milliseconds(50);

class ComputerPauseTest : public AppTest {
  protected:
    void SetUp() override {
        StartForm();
        CalendarSeconds = [start = std::chrono::steady_clock::now()] {
            return StartSeconds + (std::chrono::steady_clock::now() - start) / FastSecond;
        };
        Game.PlayerNames = {"Ann", "Ben", "", ""};
        Game.GameRunning = 1;
        Game.Delay = 2;
    }

    // A human who has not thrown yet: a click on "Throw Dice" would throw.
    void HumanBeforeTheFirstThrow() {
        Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
        Game.MustThrow = 1;
        Game.DieState.fill(OnTable);
    }

    void ExpectNoThrowSince(std::uint64_t draws) {
        EXPECT_EQ(Game.MustThrow, 1);
        EXPECT_EQ(RandomDrawCount(), draws);
        EXPECT_TRUE(warnings.isEmpty());
    }

    // Sent the way the window system's events come: queued, not delivered at once.
    void postClick(QWidget* target) {
        const QPointF centre = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(centre);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                target,
                new QMouseEvent(type, centre, global, Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(target, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier));
    }
};

TEST_F(ComputerPauseTest, APauseRepaintsTheBoardAndDropsInput) {
    HumanBeforeTheFirstThrow();
    ASSERT_NE(Client().BackBuffer(), PaintedBoard()) << "no score board drawn yet";
    const std::uint64_t draws = RandomDrawCount();

    postClick(form->findChild<QPushButton*>("Button1"));
    Hooks.RepaintBoard();
    WaitDelay();
    EXPECT_EQ(Client().BackBuffer(), PaintedBoard());
    EXPECT_EQ(Game.MustThrow, 1);

    // Gone, not kept for after the turn.
    QCoreApplication::processEvents();
    ExpectNoThrowSince(draws);
}

// A click that comes in as the pause ends, after its last look at the events
// between readings, is dropped too: on a busy machine that moment can last
// long, and the click must not throw once the turn is over.
TEST_F(ComputerPauseTest, AClickComingAsThePauseEndsIsDroppedToo) {
    HumanBeforeTheFirstThrow();
    const std::uint64_t draws = RandomDrawCount();
    int readings = 0;
    CalendarSeconds = [this, &readings] {
        // The start reading, the check that the pause goes on, then its end.
        constexpr int EndingReading = 3;
        if (++readings == EndingReading) postClick(form->findChild<QPushButton*>("Button1"));
        return StartSeconds + (readings >= EndingReading ? Game.Delay : 0);
    };
    WaitDelay();
    ASSERT_EQ(readings, 3);

    QCoreApplication::processEvents();
    ExpectNoThrowSince(draws);
}

// A right click or double click after the turn acts where the pointer last
// moved; a move made while the computer paused must count.
TEST_F(ComputerPauseTest, APauseKeepsThePointerPositionCurrent) {
    HumanBeforeTheFirstThrow();
    Game.MouseX = 0;
    Game.MouseY = 0;
    const QPointF at(123, 45);
    QCoreApplication::postEvent(&Client(),
                                new QMouseEvent(QEvent::MouseMove, at, Client().mapToGlobal(at),
                                                Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    WaitDelay();
    EXPECT_EQ(Game.MouseX, 123);
    EXPECT_EQ(Game.MouseY, 45);
    EXPECT_EQ(Game.MustThrow, 1);
}

// A screen reader presses the buttons and menu items through the accessibility
// bus, which the pause's input filter never sees: the commands refuse them.
TEST_F(ComputerPauseTest, APauseRefusesAnAssistivePressOfAButton) {
    HumanBeforeTheFirstThrow();
    const std::uint64_t draws = RandomDrawCount();
    auto* button = form->findChild<QPushButton*>("Button1");
    QSignalSpy clicked(button, &QPushButton::clicked);
    QMetaObject::invokeMethod(
        button,
        [button] {
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        },
        Qt::QueuedConnection);

    // A pressed button clicks a moment later; it must land in a pause here.
    for (int pause = 0; pause < 50 && clicked.isEmpty(); ++pause)
        WaitDelay();
    ASSERT_EQ(clicked.size(), 1);
    ExpectNoThrowSince(draws);
}

TEST_F(ComputerPauseTest, APauseRefusesAnAssistivePressOfEveryMenuItem) {
    HumanBeforeTheFirstThrow();
    // Should a command run after all, the box or dialog it opens is closed
    // again rather than left waiting for the test.
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            opened << box->windowTitle();
            box->close();
        }
    });
    closer.start(200);

    for (const char* name : {"New1", "End1", "ShowComputer1", "Statistics1", "ResetStatistics1",
                             "Hint1", "ExpertComputer1", "Contents1", "About1"}) {
        SCOPED_TRACE(name);
        QAction* item = form->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr);
        const bool ticked = item->isChecked();
        // What a press of the item through the bus does.
        QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
        WaitDelay();
        EXPECT_EQ(item->isChecked(), ticked);
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    EXPECT_TRUE(questions.isEmpty()) << questions.join(", ").toStdString();
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != form.get()) shown << window->objectName();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Game.Delay, 2);
    EXPECT_EQ(Game.GameRunning, 1);
    EXPECT_EQ(ReadSetting("Game", "Expert", "unset", 10), "unset");
}

struct CloseCase {
    const char* name;
    std::int32_t delay;
    bool answerYes;
    bool askedDuringTheTurn;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseDuringComputerTurnTest : public ComputerPauseTest,
                                    public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringComputerTurnTest, IsAnsweredInThePauseOrAsBefore) {
    const CloseCase& c = GetParam();
    Game.PlayerKind = {Computer, Human, NoPlayer, NoPlayer};
    Game.Delay = c.delay;
    answerYes = c.answerYes;
    QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
    SeedRandom(1);

    StartGame(); // seat 0 plays at once
    EXPECT_EQ(questions.size(), c.askedDuringTheTurn ? 1 : 0);
    if (c.askedDuringTheTurn && c.answerYes) {
        // Dropped in its first pause: no throw, no turn passed on.
        EXPECT_EQ(RandomDrawCount(), 0U);
        EXPECT_EQ(Game.CurrentPlayer, 0);
        EXPECT_EQ(Game.MissesLeft[0], MissesBeforePenalty);
        EXPECT_EQ(Game.GameRunning, 0);
        EXPECT_FALSE(form->isVisible());
    } else {
        // The computer played its turn through to the human.
        EXPECT_GT(RandomDrawCount(), 0U);
        EXPECT_EQ(Game.CurrentPlayer, 1);
        EXPECT_EQ(Game.GameRunning, 1);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(ReadSetting("Game", "Delay", "none", 10),
              c.askedDuringTheTurn ? std::to_string(c.delay) : "none");

    QCoreApplication::processEvents();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(ReadSetting("Game", "Delay", "none", 10), std::to_string(c.delay));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseDuringComputerTurnTest,
    testing::Values(CloseCase{"NoLetsTheComputerPlayOn", 2, false, true},
                    CloseCase{"YesEndsTheGameAtOnce", 2, true, true},
                    // Without pauses the request waits for the turn's end, as ever.
                    CloseCase{"WithoutPausesAfterTheTurn", 0, false, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });
} // namespace
