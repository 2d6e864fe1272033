// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFixture.h"

#include "BoardPainting.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "HelpWindow.h"
#include "HintBox.h"
#include "HintMarks.h"
#include "QImageCanvas.h"
#include "Strategy.h"
#include "TableGeometry.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <set>

namespace {
// Drives the hint command through the main window and checks when it is enabled, what the box and
// the help say, and where the marks appear and go. A test starts a seeded game, throws and asks
// for the hint, as the item is enabled only while a human is on turn. The checks of the marks
// compare a grab of the screen with a board painted afresh from Game; the buttons are blacked out
// in both, because they are widgets of their own and no part of the painted board.
class HintMenuTest : public HintTest {
  protected:
    void SetUp() override { StartForm(); }

    // What the platform shows of the board now, the buttons blacked out.
    QImage onScreen() const {
        // The grab takes in the whole window, menu included, so the client area is cut out at its
        // place within the form. Both sides of a comparison need the same pixel format, hence the
        // conversion to RGB32.
        const QImage window = form->screen()->grabWindow(form->winId()).toImage();
        return withoutButtons(
            window.copy(QRect(Client().mapTo(form.get(), QPoint(0, 0)), Client().size()))
                .convertToFormat(QImage::Format_RGB32));
    }

    // The part of the board the client area shows, the buttons blacked out.
    QImage withoutButtons(const QImage& board) const {
        // The painted board can be larger than the client area; cropping both images to the same
        // rectangle lets them be compared whole.
        QImage image = board.copy(Client().rect());
        QPainter painter(&image);
        for (const char* button : {"Button1", "Button2"})
            painter.fillRect(form->findChild<QWidget*>(button)->geometry(), Qt::black);
        return image;
    }

    QImage paintedBoard() const {
        // The board's right and bottom are the last pixels inside it, so the size is one more.
        QImage image(WholeBoard.right + 1, WholeBoard.bottom + 1, QImage::Format_RGB32);
        QImageCanvas canvas(image);
        PaintBoard(canvas);
        return withoutButtons(image);
    }
};

TEST_F(HintMenuTest, EveryMenuHasDistinctAccessKeys) {
    for (const QAction* menu : form->menuBar()->actions()) {
        std::set<QChar> keys;
        for (const QAction* item : menu->menu()->actions()) {
            const qsizetype amp = item->text().indexOf('&');
            // Items without an ampersand, such as separators, have no access key to clash.
            if (amp < 0) continue;
            SCOPED_TRACE(item->text().toStdString());
            // Access keys ignore case, so "&New" and "e&nd" would both give n; the second insert
            // then reports false.
            EXPECT_TRUE(keys.insert(item->text().at(amp + 1).toLower()).second);
        }
    }
}

TEST_F(HintMenuTest, HintOnlyOnAHumanSeatsTurnThroughAWholeGame) {
    EXPECT_FALSE(Item("Hint1").isEnabled()) << "no game yet";
    // Ask at every drawing of the board, in the middle of every command.
    std::vector<std::pair<bool, bool>> seen; // (human on turn, hint enabled)
    const auto draw = Hooks.DrawDiceTable;
    Hooks.DrawDiceTable = [&] {
        // The original drawing runs first, so the item is read in the state the drawing leaves it
        // in.
        CallHook(draw);
        const bool human = Game.GameRunning == 1 && Game.PlayerKind[Game.CurrentPlayer] == Human;
        seen.emplace_back(human, Item("Hint1").isEnabled());
    };
    StartSeats({Computer, Human, Computer}, 5);
    EXPECT_TRUE(Item("Hint1").isEnabled()) << "the human is on turn after the first computer";
    // Each pass plays one human turn; the computer seats play theirs inside NextPlayer, and the
    // recorder above sees their drawings too.
    while (Game.GameRunning == 1) {
        ThrowDice();
        NextPlayer();
    }
    EXPECT_FALSE(Item("Hint1").isEnabled()) << "the game is over";
    ASSERT_FALSE(seen.empty());
    for (const auto& [human, enabled] : seen)
        ASSERT_EQ(enabled, human);
    // Without computer turns among the drawings, the loop above would have compared human turns
    // alone and proved little.
    EXPECT_TRUE(std::ranges::count(seen, std::pair{false, false}) > 0) << "computer turns seen";

    // The shortcut and the menu item are both tried, and neither may change the game once the item
    // is disabled.
    const GameState before = Game;
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    Choose("Hint1");
    EXPECT_EQ(Game, before);
    EXPECT_FALSE(Box().isVisible()) << "a disabled hint shows nothing";
}

TEST_F(HintMenuTest, HelpHasAPageOnHintsWithTheSolvedNumbers) {
    Choose("Contents1");
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_TRUE(help->toHtml().contains("hints.html")) << "linked from the contents";
    help->setSource(QUrl("qrc:/help/hints.html"));
    EXPECT_EQ(help->documentTitle(), "Hints and the expert computer");
    const QString page = help->toPlainText();
    std::array<char, 32> fresh{};
    std::snprintf(fresh.data(), fresh.size(), "%.2f", FreshTurnExpectedPoints(DefaultRules));
    EXPECT_TRUE(page.contains(QString("banks %1 points on average").arg(fresh.data())));
    for (const char* said : {"Ctrl+H", "Expert Computer", "statistics", "Cancel"})
        EXPECT_TRUE(page.contains(said)) << said;
}

TEST_F(HintMenuTest, CtrlHShowsTheHintBesideTheBoardWithoutTakingTheKeyboard) {
    StartSeats({Human, Human, Human}, 9);
    ThrowDice();
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(Box().isVisible());
    EXPECT_FALSE(Box().isModal());
    EXPECT_NE(QApplication::activeWindow(), &Box());
    // A rectangle from the client area's corner to the bottom of the fifth slot, wide enough for a
    // die at the far end of the table. A QRect made of two points includes both, hence the - 1.
    const QRect dice(
        Client().mapToGlobal(QPoint(0, 0)),
        Client().mapToGlobal(QPoint(TableLeft + TableXRange + DieSize - 1, SlotFrame(4).bottom)));
    EXPECT_FALSE(Box().frameGeometry().intersects(dice))
        << "the box covers none of the dice, even on the small offscreen screen";
}

// A screen reader speaks a notification as it starts showing, in the words of
// its name; that each hint starts it showing again shows in the test through
// AT-SPI, as Qt passes the events on only while a screen reader listens.
TEST_F(HintMenuTest, TheAdviceIsANotificationNamedWithTheSpokenAdvice) {
    StartSeats({Human, Human, Human}, 9);
    ThrowDice();
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    QAccessibleInterface* advice =
        QAccessible::queryAccessibleInterface(Box().findChild<QWidget*>("HintAdvice"));
    EXPECT_EQ(advice->role(), QAccessible::Notification);
    const QString spoken = advice->text(QAccessible::Name);
    EXPECT_TRUE(spoken.startsWith("Put aside die ") || spoken.startsWith("Nothing here scores."))
        << spoken.toStdString();
    // Only the first line may be worded differently for speech; section('\n', 1) is everything
    // after it.
    EXPECT_EQ(spoken.section('\n', 1), AdviceText().section('\n', 1));

    RightClickDie(0); // the board changes: the advice goes
    EXPECT_EQ(advice->text(QAccessible::Name), AdviceText()) << "said as shown";
    EXPECT_NE(QApplication::activeWindow(), &Box());
}

TEST_F(HintMenuTest, MarksGoWithTheNextChangeOfTheBoardOnly) {
    StartSeats({Human, Human, Human}, 21);
    ThrowDice();
    Choose("Hint1");
    const auto marked = Marks().MarkedDice();
    ASSERT_TRUE(Marks().MarkedButton());

    // The pointer's moves and repaints from the platform change no board.
    QTest::mouseMove(form->windowHandle(), InWindow(300, 300));
    Client().update();
    // The move and the repaint are only queued until the event loop runs; without this wait the
    // marks would be checked before either had arrived.
    QTest::qWait(20);
    EXPECT_EQ(Marks().MarkedDice(), marked);

    int die = 0;
    // Any die still on the table will do. The search ends because the first throw of a turn has
    // just left dice there.
    while (Game.DieState[die] != OnTable)
        ++die;
    RightClickDie(die);
    EXPECT_TRUE(Marks().MarkedDice().none());
    EXPECT_FALSE(Marks().MarkedButton());
    EXPECT_FALSE(AdviceText().contains("Put aside")) << "the advice went with the marks";
}

TEST_F(HintMenuTest, MarksAreDrawnOnlyOnTheScreenAndLeaveNoTrace) {
    StartSeats({Human, Human, Human}, 21);
    ThrowDice();
    QTest::qWait(20);
    const QImage before = onScreen();
    EXPECT_EQ(before, paintedBoard()) << "no hint: the board as always";

    Choose("Hint1");
    ASSERT_TRUE(Marks().MarkedDice().any());
    QTest::qWait(20);
    // The back buffer holds the board without the marks, which are laid over it on the screen
    // alone.
    EXPECT_EQ(withoutButtons(Client().BackBuffer()), paintedBoard())
        << "the board's drawing is untouched";
    const QImage marked = onScreen();
    for (int die = 0; die < DiceCount; ++die) {
        // One pixel near the top edge of the die, 25 across and 1 down from its corner, tells
        // whether it has a mark. Board coordinates serve as they are, since the grab was cut to
        // the client area.
        const QRgb edge = marked.pixel(Game.DieX[die] + 25, Game.DieY[die] + 1);
        // Comparing the two truths checks both ways: a marked die must show the colour, and an
        // unmarked one must not.
        EXPECT_EQ(edge == qRgb(255, 200, 0), Marks().MarkedDice().test(die)) << "die " << die;
    }
    EXPECT_NE(marked, before);

    ThrowDice(); // refused: nothing aside, so nothing changes and the marks stay
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(Marks().MarkedDice().any());
    NextPlayer();
    QTest::qWait(20);
    // The turn has passed on, so the screen is compared with a new painting of the present state
    // and not with the earlier grab.
    EXPECT_EQ(onScreen(), paintedBoard()) << "the marks are gone without a trace";
}
} // namespace
