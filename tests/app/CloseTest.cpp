// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "GameState.h"
#include "HeldCloseRequest.h"
#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "Scoring.h"
#include "SettingsFile.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {
// Gives "none" while no delay has been stored, which lets a test tell "never written" from a
// stored "0".
std::string storedDelay() {
    return ReadSetting("Game", "Delay", "none", 10);
}

// A turn in the middle of a game: thrown, one die aside.
void setUpRunningGame() {
    // The fields have to agree with each other: die 0 shows a 1 and is put aside, slot 0 holds its
    // index, and SelectionPoints is the 100 that this 1 is worth.
    Game.PlayerNames = {"Ann", "Ben", "", ""};
    Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
    Game.GameRunning = 1;
    Game.RoundCounter = 3;
    Game.Scores = {1200, 800, 0, 0};
    Game.DieFace = {1, 2, 3, 4, 6};
    Game.DieState = {PutAside, OnTable, OnTable, OnTable, OnTable};
    Game.AsideSlots = {0, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
    Game.SelectionPoints = 100;
    Game.TurnTotal = 300;
}

class CloseTest : public AppTest {
  protected:
    void SetUp() override { StartForm(); }
    // Finds the menu action by its object name; trigger() runs the command before it returns, so
    // results can be checked on the next line.
    void choose(const char* item) { form->findChild<QAction*>(item)->trigger(); }
};

TEST_F(CloseTest, WithoutAGameClosesAtOnceAndStoresDelay) {
    // Checked beforehand so that the "2" read at the end can only come from this close.
    ASSERT_EQ(storedDelay(), "none");
    choose("End1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(storedDelay(), "2");
}

TEST_F(CloseTest, ShowComputerTogglesAndIsStoredAtTheNextClose) {
    auto* item = form->findChild<QAction*>("ShowComputer1");
    choose("ShowComputer1");
    EXPECT_EQ(Game.Delay, 0);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(storedDelay(), "none") << "nothing is stored before the close";
    // The first toggle left the delay at 0, these two switch it on and off again. The close must
    // then store "0", the latest value, not the "2" of an untouched window.
    choose("ShowComputer1");
    choose("ShowComputer1");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(storedDelay(), "0");
}

TEST_F(CloseTest, DuringAGameNoKeepsTheWindowAndTheGame) {
    setUpRunningGame();
    choose("ShowComputer1");
    // Copied after the toggle, which changes Game.Delay itself, so the comparison below covers the
    // refused close alone.
    const GameState before = Game;
    answerYes = false;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Game, before);
    EXPECT_EQ(questions, QStringList{"Do you want to cancel the current game ?"});
    EXPECT_EQ(storedDelay(), "0") << "stored before the question";
}

TEST_F(CloseTest, DuringAGameYesClosesTheHelpAndTheWindow) {
    setUpRunningGame();
    choose("Contents1");
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_TRUE(help->isVisible());
    choose("End1");
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(storedDelay(), "2");
}

// A close request that comes while a box is open over the window: Qt drops
// it, so the window keeps it until the box is gone and the command is over.
class HeldCloseTest : public CloseTest {
  protected:
    // The window has to exist before its HeldCloseRequest child can be looked up. The running game
    // comes last, so that a close has something to ask about.
    void SetUp() override {
        CloseTest::SetUp();
        held = form->findChild<HeldCloseRequest*>();
        ASSERT_NE(held, nullptr);
        setUpRunningGame();
    }

    // A real modal box over the window, as the program's are; `meanwhile`
    // runs while it is open.
    void inModalBox(const std::function<void()>& meanwhile) {
        QDialog box(form.get());
        // A zero timer fires only once an event loop runs, here the one inside exec(). So
        // `meanwhile` runs with the box open, and accept() then ends exec(). The captured
        // references stay valid, as this function can't return earlier.
        QTimer::singleShot(0, &box, [&] {
            meanwhile();
            box.accept();
        });
        box.exec();
    }

    // Runs the event loop until a question is recorded, for at most two seconds; false means none
    // came.
    bool asked() {
        return QTest::qWaitFor([this] { return !questions.isEmpty(); }, 2000);
    }

    HeldCloseRequest* held = nullptr;
};

TEST_F(HeldCloseTest, ARequestUnderAWarningIsAskedOnceTheCommandHasReturned) {
    // Takes back the die put aside by the setup, so that Button1 leads to a warning. Rescoring
    // replaces the 100 points of that die before the copy is taken; otherwise a redraw could
    // change the state and fail the comparison at the end.
    Game.DieState = {OnTable, OnTable, OnTable, OnTable, OnTable};
    Game.AsideSlots = {EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
    ScoreAsideDice(); // as the board's drawing does
    const GameState before = Game;
    bool keptUnderTheBox = false;
    // Replaces the fixture's recorder, so `warnings` stays empty here. The request is checked
    // after the box has closed but before the command has returned, the moment at which it must
    // still be held.
    ShowWarningBox = [&](QWidget*, const QString&) {
        inModalBox([&] { held->Requested(); });
        keptUnderTheBox = held->Held();
    };
    answerYes = false;
    // click() returns only after the command and its warning are over. No event loop runs between
    // that and the checks below, so a question already present was asked too early.
    form->findChild<QPushButton*>("Button1")->click();
    EXPECT_TRUE(keptUnderTheBox);
    EXPECT_TRUE(questions.isEmpty()) << "asked inside the command";
    ASSERT_TRUE(asked());
    EXPECT_EQ(questions, QStringList{"Do you want to cancel the current game ?"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Game, before) << "No leaves the game as it was";
    EXPECT_FALSE(held->Held());
}

TEST_F(HeldCloseTest, ARequestKeptThroughASecondBoxClosesOnceAfterBoth) {
    inModalBox([&] { held->Requested(); });
    // The second box handles pending events while open, giving a request released too soon the
    // chance to ask its question there.
    inModalBox([] { QCoreApplication::processEvents(); });
    EXPECT_TRUE(questions.isEmpty()) << "asked before the command was over";
    ASSERT_TRUE(asked());
    EXPECT_FALSE(form->isVisible()) << "Yes closes the window";
    // Leaves time for a second question to turn up, so that the count of one proves the request
    // was used up.
    QTest::qWait(50);
    EXPECT_EQ(questions.size(), 1);
}

TEST_F(HeldCloseTest, TheCloseQuestionAnswersARequestMadeWhileItIsOpen) {
    // The request arrives inside the question that form->close() asks. The No returned here
    // answers both, so nothing may stay held afterwards.
    AskYesNo = [this](QWidget*, const QString& text) {
        questions << text;
        inModalBox([this] { held->Requested(); });
        return false;
    };
    form->close();
    EXPECT_FALSE(held->Held());
    held->Requested(); // no box open: Qt itself hands it to the window
    EXPECT_FALSE(held->Held());
    // Any late question would be recorded during this wait; the only one allowed is that of
    // form->close().
    QTest::qWait(50);
    EXPECT_EQ(questions.size(), 1);
}

} // namespace
