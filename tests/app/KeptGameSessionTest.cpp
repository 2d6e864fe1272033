// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "KeptGameSession.h"
#include "KeptGameText.h"
#include "Random.h"
#include "Statistics.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

class KeptGameSessionTest : public AppTest {
  protected:
    KeptGameSessionTest() { setenv("XDG_STATE_HOME", state.path().toLocal8Bit().constData(), 1); }
    ~KeptGameSessionTest() override {
        session.reset();
        unsetenv("XDG_STATE_HOME");
    }

    // The program as it starts: the window, its kept game offered.
    void start() {
        session.reset();
        form.reset();
        Game = GameState{};
        Hooks = EngineHooks{};
        StartForm();
        session = std::make_unique<KeptGameSession>(*form, form->Strategy());
        session->OfferKeptGame();
    }

    fs::path keptFile() const { return fs::path(state.path().toStdString()) / "rollamo/game"; }

    // A human's turn in a game of Ann against the computer, thrown once.
    void humanHasThrown() {
        Game.PlayerNames = {"Ann", "Ben", "", ""};
        Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
        Game.Delay = 0;
        Game.GameRunning = 1;
        StartGame();
        form->findChild<QPushButton*>("Button1")->click();
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    QTemporaryDir state;
    std::unique_ptr<KeptGameSession> session;
};

TEST_F(KeptGameSessionTest, WithNoGameKeptStartsAsBefore) {
    start();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(Game.GameRunning, 0);
    EXPECT_FALSE(fs::exists(keptFile()));
}

TEST_F(KeptGameSessionTest, ResumesTheBoardAsItWasAndDrawsOnAsBefore) {
    start();
    humanHasThrown();
    ASSERT_TRUE(fs::exists(keptFile()));
    const GameState before = Game;
    const std::uint64_t draws = RandomDrawCount();
    const std::uint64_t generator = RandomStateNow();
    ASSERT_GT(draws, 0u);

    start();
    EXPECT_EQ(questions, QStringList{"Resume the interrupted game?"});
    GameState resumed = Game;
    resumed.MouseX = before.MouseX;
    resumed.MouseY = before.MouseY;
    resumed.Delay = before.Delay;
    EXPECT_EQ(resumed, before);
    EXPECT_EQ(RandomDrawCount(), draws);
    EXPECT_EQ(RandomStateNow(), generator);
    QCoreApplication::processEvents();
    EXPECT_EQ(Client().BackBuffer(), PaintedBoard());
}

TEST_F(KeptGameSessionTest, NoDiscardsTheKeptGame) {
    start();
    humanHasThrown();
    answerYes = false;
    start();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(Game.GameRunning, 0);
    EXPECT_FALSE(fs::exists(keptFile()));
}

TEST_F(KeptGameSessionTest, YesAtTheCloseQuestionRemovesTheGameAndSaveAndQuitKeepsIt) {
    start();
    humanHasThrown();
    form->close();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(fs::exists(keptFile()));

    start();
    humanHasThrown();
    questions.clear();
    QAction* saveAndQuit = form->findChild<QAction*>("SaveAndQuit1");
    ASSERT_TRUE(saveAndQuit);
    EXPECT_EQ(saveAndQuit->text(), "Save and &Quit");
    EXPECT_EQ(saveAndQuit->shortcut(), QKeySequence("Ctrl+Shift+Q"));
    const QList<QAction*> items = form->findChild<QMenu*>("Game1")->actions();
    EXPECT_EQ(items.indexOf(saveAndQuit) + 1, items.indexOf(form->findChild<QAction*>("End1")));
    saveAndQuit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(fs::exists(keptFile()));
}

TEST_F(KeptGameSessionTest, AComputerOnTurnPlaysItsTurnAgainAndTheGameCountsOnce) {
    // Broken as the computer began the turn that ends the round Ann has won.
    KeptGame kept;
    kept.game.PlayerNames = {"Ann", "Ben", "", ""};
    kept.game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
    kept.game.Scores = {10050, 200, 0, 0};
    kept.game.MissesLeft = {5, 5, 5, 5};
    kept.game.CurrentPlayer = 1;
    kept.game.RoundCounter = 30;
    kept.game.DieState.fill(OnTable);
    kept.game.DieFace = {1, 2, 3, 4, 5};
    kept.game.AsideSlots.fill(EmptySlot);
    kept.game.GameRunning = 1;
    kept.game.MustThrow = 1;
    kept.randomState = 12345;
    fs::create_directories(keptFile().parent_path());
    fs::permissions(keptFile().parent_path(), fs::perms::owner_all);
    std::ofstream(keptFile()) << KeptGameText(kept);

    start();
    Game.Delay = 0;
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return Game.GameRunning == 0; }));
    EXPECT_EQ(Game.RoundCounter, 31);
    EXPECT_EQ(warnings, QStringList{"...and the winner after 31 turns is: Ann !"});
    EXPECT_EQ(StatisticsValues()[0], 1) << "won once";
    EXPECT_FALSE(fs::exists(keptFile()));

    start();
    EXPECT_EQ(questions.size(), 1) << "nothing left to resume";
    EXPECT_EQ(StatisticsValues()[0], 1);
}

TEST_F(KeptGameSessionTest, AnUnreadableGameIsSaidOnceAndSetAside) {
    fs::create_directories(keptFile().parent_path());
    fs::permissions(keptFile().parent_path(), fs::perms::owner_all);
    std::ofstream(keptFile()) << "rollamo-game 1\nnot a game\n";
    start();
    EXPECT_EQ(warnings, QStringList{"The interrupted game could not be read and was set aside."});
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(Game.GameRunning, 0);
    start();
    EXPECT_EQ(warnings.size(), 1);
}

} // namespace
