// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFixture.h"

#include "HintBox.h"

#include "Coach.h"
#include "CoachWords.h"
#include "EasyPolicy.h"
#include "Scoring.h"
#include "SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
class CoachCommandsTest : public HintTest {
  protected:
    void press(const char* button) const {
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Lays the move's dice in the slots, as a player would.
    static void layAside(const TurnMove& move) {
        for (int die = 0; die < DiceCount; ++die) {
            if (!move.aside[die]) continue;
            Game.DieState[die] = PutAside;
            Game.AsideSlots[die] = die;
        }
        ScoreAsideDice();
    }
};

// A beginner's game against two computers, seeded: after each of its
// decisions the box says what the coach worked out for it then, and at the
// end the review sums them up; the game window keeps the keyboard throughout.
TEST_F(CoachCommandsTest, EachDecisionIsWeighedAndTheGameReviewedAtItsEnd) {
    WriteSetting("Game", "Delay", "0");
    WriteSetting("Game", "Coach", "1");
    StartForm();
    ASSERT_TRUE(Item("Coach1").isChecked());
    StartSeats({Human, Computer, Computer}, 2026);
    std::vector<CoachedDecision> expected;
    while (Game.GameRunning == 1) {
        ASSERT_EQ(Game.PlayerKind[Game.CurrentPlayer], Human);
        if (Game.MustThrow == 1) {
            press("Button1"); // the turn's first throw is no decision
            continue;
        }
        const TurnMove move = EasyMove(Game);
        layAside(move);
        const GameState before = Game;
        const DecisionCost cost = CostOfDecision(Game, GameRules, move, nullptr);
        expected.push_back({0, Game.RoundCounter, cost});
        press(move.throwAgain ? "Button1" : "Button2");
        if (Game.GameRunning == 0) break;
        ASSERT_EQ(AdviceText(), DecisionWords(before, cost, false));
        ASSERT_TRUE(AdviceText().startsWith("Coach: "));
    }
    EXPECT_EQ(AdviceText(), ReviewWords("Seat 1", ReviewOf(expected, 0)));
    EXPECT_TRUE(AdviceText().contains(QString("made %1 decisions").arg(expected.size())));
    EXPECT_TRUE(std::ranges::any_of(expected, [](const auto& d) { return d.cost.cost > 0; }))
        << "the beginner's game had costly decisions to review";
    EXPECT_NE(QApplication::activeWindow(), static_cast<QWidget*>(&Box()));
}

TEST_F(CoachCommandsTest, UntickedTheCoachSaysNothingAndTheTickIsKept) {
    WriteSetting("Game", "Delay", "0");
    StartForm();
    EXPECT_FALSE(Item("Coach1").isChecked());
    StartSeats({Human, Computer, Computer}, 7);
    press("Button1");
    layAside(EasyMove(Game));
    press("Button1");
    EXPECT_FALSE(AdviceText().startsWith("Coach:"));
    Choose("Coach1");
    EXPECT_EQ(ReadSetting("Game", "Coach", "", 10), "1");
}
} // namespace
