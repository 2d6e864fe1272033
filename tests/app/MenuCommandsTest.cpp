// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "BoardPainting.h"
#include "EngineHooks.h"
#include "GameState.h"
#include "HelpWindow.h"
#include "InfoDialog.h"
#include "NewGameCommand.h"
#include "NewGameDialog.h"
#include "QImageCanvas.h"
#include "SettingsFile.h"
#include "StatistikDialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <string_view>

namespace {
// Drives the main window through its menu actions and buttons and checks what follows in the game
// state, the settings, the help and the dialogs. SetUp opens the form; choose and press then find
// their target by object name and trigger or click it. Warnings and questions do not wait for a
// player: they are collected in lists the tests compare, and answerYes gives the reply to a
// question. Windows are looked up as children of the form after the command that shows them.
class MenuCommandsTest : public AppTest {
  protected:
    void SetUp() override { StartForm(); }
    // The lookup is not checked, so the name must be that of an existing action; the same holds
    // for the button in press.
    void choose(const char* item) { form->findChild<QAction*>(item)->trigger(); }
    void press(const char* button) {
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    }
};

TEST_F(MenuCommandsTest, ButtonsDispatchToThrowAndNextPlayer) {
    Game.PlayerKind = {Human, NoPlayer, NoPlayer, NoPlayer};
    Game.GameRunning = 1;
    Game.MustThrow = 1;
    Game.DieState = {OnTable, OnTable, OnTable, OnTable, OnTable};
    // Next Player comes first, while MustThrow is still 1, and is refused with the warning. The
    // throw then clears MustThrow, and with all five dice on the table each gets a face.
    press("Button2");
    EXPECT_EQ(warnings, QStringList{"You must throw at least once !"});
    press("Button1");
    EXPECT_EQ(Game.MustThrow, 0);
    for (const int face : Game.DieFace)
        EXPECT_TRUE(face >= 1 && face <= 6);
}

TEST_F(MenuCommandsTest, NewStartsTheGameAndTheBoardIsRepaintedForIt) {
    // Stands in for the player: OK is pressed at once on the values the dialog came with, so the
    // names and kinds checked below are its defaults. The real dialog is put back straight after
    // the command, before the checks.
    ShowSetupDialog = [](TNewGameDialog& dialog) { dialog.OKBtnClick(); };
    choose("New1");
    UseRealSetupDialog();
    EXPECT_EQ(Game.GameRunning, 1);
    EXPECT_EQ(Game.PlayerNames[0], "Vodivaz");
    EXPECT_EQ(Game.PlayerKind[1], Computer);
    // The same painting code draws the current game into an image of equal size and format. The
    // back buffer catches up only when a paint event runs, hence the wait, which keeps the event
    // loop going.
    QImage expected(Client().BackBuffer().size(), QImage::Format_RGB32);
    QImageCanvas canvas(expected);
    PaintBoard(canvas);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Client().BackBuffer() == expected; }));
}

TEST_F(MenuCommandsTest, WarningHookShowsTheTextOverTheMainWindow) {
    // The ë makes sure that text beyond ASCII arrives unharmed.
    Hooks.ShowWarning("...and the winner after 2 turns is: Zoë !");
    EXPECT_EQ(warnings, QStringList{"...and the winner after 2 turns is: Zoë !"});
}

TEST_F(MenuCommandsTest, AboutShowsOneBoxThatOkHides) {
    choose("About1");
    // Chosen twice while the box is open: the second time must reuse it, not add another child to
    // the form.
    choose("About1");
    const auto boxes = form->findChildren<TInfoDialog*>();
    ASSERT_EQ(boxes.size(), 1);
    TInfoDialog* box = boxes.front();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    const QPoint place = box->pos();
    QTest::mouseClick(box->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    // Moved while hidden, away from its first place, so a box that was placed anew on showing
    // would miss the expected position.
    box->move(place + QPoint(30, 20));
    choose("About1");
    EXPECT_EQ(box->pos(), place + QPoint(30, 20)) << "shown again where it was left";
}

TEST_F(MenuCommandsTest, AboutBoxLayout) {
    choose("About1");
    auto* box = form->findChild<TInfoDialog*>();
    EXPECT_EQ(box->windowTitle(), "Information");
    EXPECT_EQ(box->size(), QSize(313, 214));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    auto* title = box->findChild<QLabel*>("Label1");
    EXPECT_EQ(title->text(), "Rollamo Win95 Edition V1.03");
    EXPECT_EQ(title->pos(), QPoint(76, 24));
    // The size hint is the width the text needs in the font in use, so this holds for other fonts
    // than the one the layout was drawn with.
    EXPECT_GE(title->width(), title->sizeHint().width()) << "text not cut";
    auto* notice = box->findChild<QLabel*>("Label3");
    EXPECT_EQ(notice->pos(), QPoint(68, 120));
    EXPECT_TRUE(notice->text().contains("GNU GPL version 3 or later")) << "names the licence";
    EXPECT_GE(notice->width(), notice->sizeHint().width()) << "text not cut";
    const QRect bevel = box->findChild<QWidget*>("Bevel1")->geometry();
    EXPECT_EQ(bevel, QRect(8, 8, 297, 161));
    // right() is the last column inside: 8 + 297 - 1 = 304. The notice starts at 68, so it may be
    // at most 236 pixels wide.
    EXPECT_LT(notice->geometry().right(), bevel.right()) << "the notice stays inside the frame";
    auto* ok = box->findChild<QPushButton*>("OKBtn");
    EXPECT_EQ(ok->geometry(), QRect(119, 180, 75, 25));
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(MenuCommandsTest, ContentsOpensTheHelpAtItsContentsPage) {
    choose("Contents1");
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source(), QUrl("qrc:/help/index.html"));
    EXPECT_TRUE(help->toPlainText().contains("Contents"));
    EXPECT_TRUE(help->toPlainText().contains("GNU General Public License as published by the Free "
                                             "Software Foundation, either version 3"));
}

// A screen reader finds the help as a window named with its title, holding
// the page, which it reads as text and in which the keyboard focus lies.
TEST_F(MenuCommandsTest, TheHelpIsANamedFrameHoldingItsPage) {
    choose("Contents1");
    auto* help = form->findChild<HelpWindow*>();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(help);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Rollamo Help");
    ASSERT_EQ(frame->childCount(), 1);
    QAccessibleInterface* page = frame->child(0);
    // Parent, child and index must agree, as a screen reader walks the tree in both directions.
    EXPECT_EQ(page->parent(), frame);
    EXPECT_EQ(frame->indexOfChild(page), 0);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_EQ(page->text(QAccessible::Name), help->documentTitle());
    EXPECT_TRUE(page->state().readOnly);
    EXPECT_FALSE(page->state().invisible);

    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    EXPECT_TRUE(all.contains("Contents")) << all.toStdString();
    EXPECT_TRUE(all.contains("GNU General Public License"));
    EXPECT_EQ(text->text(-5, 1000000), all) << "offsets outside the page are clamped";

    // Selection 0 runs from offset 3 up to but not including 10, so seven characters, the mid(3,
    // 7) below. QTextCursor gives line ends as paragraph separators, which the expected text must
    // match.
    text->setSelection(0, 3, 10);
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(help->textCursor().selectedText(),
              all.mid(3, 7).replace('\n', QChar::ParagraphSeparator));
    // Placing the cursor drops the selection, so the count goes back to 0.
    text->setCursorPosition(5);
    EXPECT_EQ(text->cursorPosition(), 5);
    EXPECT_EQ(text->selectionCount(), 0);

    // A widget has the focus only in the active window, so the window is activated first.
    QApplication::setActiveWindow(help);
    help->setFocus();
    ASSERT_TRUE(help->hasFocus());
    EXPECT_TRUE(page->state().focused);
    EXPECT_EQ(frame->focusChild(), page);
    EXPECT_FALSE(frame->state().focused) << "the focus lies in the page";
}

TEST_F(MenuCommandsTest, EveryHelpPageLinkedFromTheContentsLoads) {
    choose("Contents1");
    auto* help = form->findChild<HelpWindow*>();
    for (const char* page : {"rules.html", "scoring.html", "controls.html"}) {
        SCOPED_TRACE(page);
        // Back to the contents in each round, since the round before left another page open.
        help->setSource(QUrl("qrc:/help/index.html"));
        ASSERT_TRUE(help->toHtml().contains(page)) << "linked from the contents";
        help->setSource(QUrl(QString("qrc:/help/") + page));
        EXPECT_FALSE(help->documentTitle().isEmpty());
        EXPECT_GT(help->toPlainText().size(), 200);
    }
}

// Its access key is not underlined: the item looks as it always did.
TEST_F(MenuCommandsTest, TInTheOptionsMenuShowsTheStatistics) {
    auto* options = form->findChild<QMenu*>("Options1");
    options->popup(QPoint(0, 0));
    ASSERT_TRUE(options->isVisible());
    EXPECT_EQ(form->findChild<QAction*>("Statistics1")->text(), "Statistics");
    QTest::keyClick(options, Qt::Key_T);
    EXPECT_TRUE(form->findChild<TStatistikDialog*>()->isVisible());
    EXPECT_FALSE(options->isVisible());
}

TEST_F(MenuCommandsTest, StatisticsShowsTheLinesReadNow) {
    // Written before the command, so the dialog must take the 7 from the settings when it is
    // shown.
    WriteSetting("Statistics", "Single Won", "7");
    choose("Statistics1");
    auto* dialog = form->findChild<TStatistikDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChildren<QLineEdit*>().front()->text(), "Games won: 7");
}

// A window manager may let the player minimise these windows; the command
// that shows one must then bring it back, not leave it minimised.
TEST_F(MenuCommandsTest, CommandsBringTheirMinimisedWindowBack) {
    // The return type is spelled out because the three branches give different pointer types,
    // which a lambda cannot deduce to one.
    const auto windowOf = [this](const char* item) -> QWidget* {
        if (std::string_view(item) == "Contents1") return form->findChild<HelpWindow*>();
        if (std::string_view(item) == "About1") return form->findChild<TInfoDialog*>();
        return form->findChild<TStatistikDialog*>();
    };
    for (const char* item : {"Contents1", "About1", "Statistics1"}) {
        SCOPED_TRACE(item);
        choose(item);
        QWidget* window = windowOf(item);
        ASSERT_TRUE(window && window->isVisible());
        window->showMinimized();
        ASSERT_TRUE(window->isMinimized());
        choose(item);
        // Qt counts a minimised window as visible too, so the check after this one is what proves
        // the return.
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
    }
}

TEST_F(MenuCommandsTest, ResetStatisticsAsksAndResetsOnlyOnYes) {
    WriteSetting("Statistics", "Single Won", "7");
    WriteSetting("Statistics", "MinLost Points", "800");
    // The first round answers no and the 7 must survive; only the second resets. The values do not
    // all go to zero: the 7 becomes 0, but the 800 becomes 9999.
    answerYes = false;
    choose("ResetStatistics1");
    EXPECT_EQ(questions, QStringList{"Are you shure you want to reset the statistics ?"});
    EXPECT_EQ(ReadSetting("Statistics", "Single Won", "", 10), "7");
    answerYes = true;
    choose("ResetStatistics1");
    EXPECT_EQ(ReadSetting("Statistics", "Single Won", "", 10), "0");
    EXPECT_EQ(ReadSetting("Statistics", "MinLost Points", "", 10), "9999");
}

TEST_F(MenuCommandsTest, IconIsADieOnTransparency) {
    const QImage icon = form->windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 31)), 0) << "transparent around the die";
    EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0);
    const QRgb face = icon.pixel(12, 13);
    EXPECT_EQ(qAlpha(face), 255);
    EXPECT_GT(qGray(face), 150) << "light grey";
}

// A newcomer who presses the buttons before a game runs learns where to start
// one; in a game the buttons show no tip, as they never did.
TEST_F(MenuCommandsTest, TheButtonsSayHowToStartAGameOnlyWhileNoneRuns) {
    for (const char* name : {"Button1", "Button2"}) {
        for (const std::int32_t running : {0, 1}) {
            Game.GameRunning = running;
            QToolTip::hideText();
            ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
            auto* button = form->findChild<QPushButton*>(name);
            const QPoint middle = button->rect().center();
            QHelpEvent tip(QEvent::ToolTip, middle, button->mapToGlobal(middle));
            QApplication::sendEvent(button, &tip);
            EXPECT_EQ(QToolTip::isVisible(), running == 0) << name << " running=" << running;
            if (running == 0) {
                EXPECT_EQ(QToolTip::text(), "No game is running. Choose Game, New to start one.");
            }
        }
    }
    QToolTip::hideText();
}
} // namespace
