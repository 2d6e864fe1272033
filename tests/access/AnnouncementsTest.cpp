// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcements.h"
#include "GameState.h"
#include "NewsWords.h"
#include "Rules.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
class AnnouncementsTest : public testing::Test {
  protected:
    void SetUp() override {
        Game = GameState{};
        Game.PlayerNames = {"Ann", "Cee", "100%2", "Dee"};
        Game.PlayerKind = {Human, Computer, Computer, NoPlayer};
        Game.GameRunning = 1;
        window.resize(200, 100);
        window.show();
        notice = window.findChild<QWidget*>("SpokenNotice");
        ASSERT_NE(notice, nullptr);
    }

    QString said() {
        QCoreApplication::processEvents();
        return notice->accessibleName();
    }

    QWidget window;
    Announcements announcements{window};
    QWidget* notice = nullptr;
};
} // namespace

TEST(NewsWordsTest, EachPieceOfNewsIsOneShortSentence) {
    Game = GameState{};
    Game.PlayerNames = {"Ann", "Cee", "100%2", "Dee"};
    const std::pair<QString, QString> cases[] = {
        {ThrowWords({{1, 5, 3, 3, 6}, true}), "Thrown: 1, 5, 3, 3, 6."},
        {ThrowWords({{2, 3, 4, 6, 6}, false}), "Thrown: 2, 3, 4, 6, 6. Nothing scores."},
        {PutAsideWords({{1, 5}, 150, false}), "Put aside: 1, 5. Turn points 150, not enough."},
        {TurnPointsWords(350, true), "Turn points 350, enough to bank."},
        {TurnEndWords({1, TurnOutcome::Scored, 650, 4400, 5}), "Cee scores 650, total 4400."},
        {TurnEndWords({1, TurnOutcome::Failed, 0, 4400, 3}),
         "Cee's turn fails; failed turns left 3."},
        {TurnEndWords({1, TurnOutcome::Penalty, 1000, 3400, 5}), "Cee loses 1000 points."},
        // A name is said as it stands, placeholders and all.
        {TurnEndWords({2, TurnOutcome::Scored, 650, 4400, 5}), "100%2 scores 650, total 4400."},
        {OnTurnWords(0), "Ann's turn."},
    };
    for (const auto& [words, expected] : cases)
        EXPECT_EQ(words.toStdString(), expected.toStdString());
    // House rules without a penalty count no failed turns.
    GameRules.PenaltyTurns = 0;
    EXPECT_EQ(TurnEndWords({1, TurnOutcome::Failed, 0, 4400, 0}).toStdString(),
              "Cee's turn fails.");
    GameRules = DefaultRules;
}

TEST(NewsWordsTest, TheReadingKeysSayTheBoardOrThatNoGameRuns) {
    Game = GameState{};
    EXPECT_EQ(SeatLinesWords().toStdString(), "No game running.");
    EXPECT_EQ(TurnPointsNowWords().toStdString(), "No game running.");
    Game.PlayerNames = {"Ann", "Cee", "", ""};
    Game.PlayerKind = {Human, NoPlayer, Computer, NoPlayer};
    Game.PlayerNames[2] = "Cee";
    Game.Scores = {350, 0, 1200, 0};
    Game.MissesLeft = {5, 5, 2, 5};
    Game.GameRunning = 1;
    Game.CurrentPlayer = 2;
    Game.TurnTotal = 300;
    Game.SelectionPoints = 50;
    EXPECT_EQ(
        SeatLinesWords().toStdString(),
        "Ann, score 350, failed turns left 5. Cee, score 1200, failed turns left 2, on turn.");
    EXPECT_EQ(TurnPointsNowWords().toStdString(), "Turn points 350, enough to bank.");
}

TEST_F(AnnouncementsTest, TheNoticeIsANotificationThatShowsNothing) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    EXPECT_FALSE(notice->isVisible()) << "a notification of nothing";
    announcements.Say("Ann's turn.");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->rect().isEmpty());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
}

TEST_F(AnnouncementsTest, EachStepIsSaidOnceBackInTheEventLoop) {
    announcements.Tell(ThrowNews{{1, 5, 3, 3, 6}, true});
    EXPECT_EQ(notice->accessibleName(), QString());
    EXPECT_EQ(said().toStdString(), "Thrown: 1, 5, 3, 3, 6.");
    announcements.Tell(TurnNews{TurnEndNews{0, TurnOutcome::Failed, 0, 0, 4}, 1});
    EXPECT_EQ(said().toStdString(), "Ann's turn fails; failed turns left 4. Cee's turn.");
}

// Computer seats played without pauses: every result, then who is on turn in the end.
TEST_F(AnnouncementsTest, TurnsPlayedWithoutAPauseAreSaidTogether) {
    announcements.Tell(TurnNews{TurnEndNews{0, TurnOutcome::Scored, 400, 400, 5}, 1});
    announcements.Tell(TurnNews{TurnEndNews{1, TurnOutcome::Penalty, 1000, 0, 5}, 2});
    announcements.Tell(TurnNews{TurnEndNews{2, TurnOutcome::Scored, 650, 650, 5}, 0});
    EXPECT_EQ(said().toStdString(),
              "Ann scores 400, total 400. Cee loses 1000 points. 100%2 scores 650, total 650. "
              "Ann's turn.");
    announcements.Tell(TurnNews{TurnEndNews{0, TurnOutcome::Scored, 400, 800, 5}, -1});
    EXPECT_EQ(said().toStdString(), "Ann scores 400, total 800.");
}
