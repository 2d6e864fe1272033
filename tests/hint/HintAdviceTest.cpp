// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFixture.h"

#include "BoardPainting.h"
#include "BoardWords.h"
#include "GameCommands.h"
#include "HintBox.h"
#include "HintMarks.h"
#include "QImageCanvas.h"
#include "Random.h"
#include "Scoring.h"
#include "Strategy.h"
#include "TableGeometry.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <bitset>
#include <cstdio>
#include <functional>

namespace {
// Turns the strategy's array into the type that MarkedDice returns, bit i for die i, so the two
// can be compared directly.
std::bitset<DiceCount> asBits(const std::array<bool, DiceCount>& dice) {
    std::bitset<DiceCount> bits;
    for (int die = 0; die < DiceCount; ++die)
        bits.set(die, dice[die]);
    return bits;
}

// Formats a value with one decimal, as the box must show it: 412.34 is searched for as 412.3.
QString points(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

// Counts the dice still on the table by face: the index is the face itself and entry 0 stays
// unused. Kept and put-aside dice are left out.
FaceCounts tableFaces() {
    FaceCounts counts{};
    for (int die = 0; die < DiceCount; ++die)
        if (Game.DieState[die] == OnTable) ++counts[Game.DieFace[die]];
    return counts;
}

// Each of 2 to 5 must lie there once, with a 1 or a 6 as the fifth die. For 1, 2, 3, 4, 6 the
// count of 5 is 0, so it is no straight.
bool isStraight(const FaceCounts& n) {
    return (n[1] == 1 || n[6] == 1) && n[2] == 1 && n[3] == 1 && n[4] == 1 && n[5] == 1;
}

bool scoresNothing(const FaceCounts& n) {
    return ScoreFaces(n).points == 0;
}

class HintAdviceTest : public HintTest {
  protected:
    void SetUp() override { StartForm(); }

    // Hint, checked against the strategy's own answer for the board as it is:
    // the ringed dice and button, the numbers in the box, and nothing changed.
    void expectHintFollowsTheStrategy() {
        const GameState before = Game;
        const std::uint64_t draws = RandomDrawCount();
        const Advice advice = Advise(Game, DefaultRules, nullptr);
        Choose("Hint1");
        EXPECT_EQ(Game, before) << "the hint changes nothing in the game";
        EXPECT_EQ(RandomDrawCount(), draws) << "and draws no random number";
        EXPECT_EQ(Marks().MarkedDice(), asBits(advice.move.aside));
        const char* button = advice.move.throwAgain ? "Button1" : "Button2";
        EXPECT_EQ(Marks().MarkedButton(), form->findChild<QPushButton*>(button));
        const MoveValue after = EvaluateMove(Game, DefaultRules, advice.move, nullptr);
        EXPECT_TRUE(AdviceText().contains(points(after.expectedTurnPoints)))
            << AdviceText().toStdString();
        EXPECT_TRUE(AdviceText().contains("points policy")) << "said as such";
    }

    // A turn after its first throw, the first seed from `seed` on whose throw
    // is what the test wants.
    static void throwUntil(std::vector<SeatKind> seats, const std::function<bool()>& wanted) {
        // The search has no upper limit, so wanted must be something that a first throw can really
        // show; an impossible condition would keep the test running for ever.
        for (std::uint32_t seed = 1;; ++seed) {
            StartSeats(seats, seed);
            ThrowDice();
            if (wanted()) return;
        }
    }
};

TEST_F(HintAdviceTest, FirstThrowsOfManyTurnsAreAdvisedAsTheStrategyAdvises) {
    // Three seatings with 40 seeds each give 120 boards, including one with an empty seat between
    // players and one with a single player.
    for (const auto& seats : std::vector<std::vector<SeatKind>>{
             {Human, Human, Human}, {Human, NoPlayer, Human, Human}, {Human}}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << seats.size() << " seats, seed " << seed);
            StartSeats(seats, seed);
            ThrowDice();
            expectHintFollowsTheStrategy();
        }
    }
}

TEST_F(HintAdviceTest, BeforeTheFirstThrowTheHintIsToThrow) {
    StartSeats({Human, Human, Human}, 7);
    expectHintFollowsTheStrategy();
    EXPECT_EQ(Marks().MarkedDice().none(), true);
    EXPECT_TRUE(AdviceText().startsWith("Throw the dice."));
    EXPECT_TRUE(AdviceText().contains(points(FreshTurnExpectedPoints(DefaultRules))));
}

TEST_F(HintAdviceTest, LaterThrowsOfATurnFollowingTheHints) {
    StartSeats({Human, Human, Human}, 11);
    ThrowDice();
    for (int step = 0; step < 60 && Game.GameRunning == 1; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        expectHintFollowsTheStrategy();
        const TurnMove move = Advise(Game, DefaultRules, nullptr).move;
        for (int die = 0; die < DiceCount; ++die)
            if (move.aside[die]) RightClickDie(die);
        if (move.throwAgain) {
            ThrowDice();
        } else {
            NextPlayer();
            ThrowDice();
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

TEST_F(HintAdviceTest, DiePutAsideThatTheBestPlayWouldNotKeepIsNamedToTakeBack) {
    // A throw with a 2, 3, 4 or 6 that belongs to no combination.
    throwUntil({Human, Human, Human}, [] {
        const FaceCounts n = tableFaces();
        return !isStraight(n) &&
               std::ranges::any_of(std::array{2, 3, 4, 6}, [&](int f) { return n[f] == 1; });
    });
    int loose = 0;
    // Looks for the first die whose face lies there once and is neither 1 nor 5. The throw was
    // chosen to contain one, which is why the loop needs no check against the number of dice.
    while (tableFaces()[Game.DieFace[loose]] != 1 || Game.DieFace[loose] == 1 ||
           Game.DieFace[loose] == 5)
        ++loose;
    RightClickDie(loose);
    ASSERT_EQ(Game.DieState[loose], PutAside);
    expectHintFollowsTheStrategy();
    // The die is in a slot but not part of the best play, so it stays unmarked and the text names
    // it by its face.
    EXPECT_FALSE(Marks().MarkedDice().test(loose));
    EXPECT_TRUE(AdviceText().contains(QString("Take back: %1.").arg(Game.DieFace[loose])))
        << AdviceText().toStdString();
    EXPECT_TRUE(AdviceText().contains("as the dice lie now")) << AdviceText().toStdString();
}

// The rings show which dice are meant; a screen reader hears each die named
// as the board's items name it, so that three 1s are three different dice.
TEST_F(HintAdviceTest, AScreenReaderHearsWhichDiceOfOneFaceAreMeant) {
    throwUntil({Human, Human, Human}, [] { return tableFaces()[1] == 3; });
    Choose("Hint1");
    std::string faces;
    std::string names;
    for (int die = 0; die < DiceCount; ++die) {
        if (!Marks().MarkedDice().test(die)) continue;
        faces += (faces.empty() ? "" : ", ") + std::to_string(Game.DieFace[die]);
        names += (names.empty() ? "" : ", ") + DieName(die, Game.DieFace[die]);
    }
    ASSERT_GE(Marks().MarkedDice().count(), 3) << "the three 1s at least";
    const QString spoken =
        QAccessible::queryAccessibleInterface(Box().findChild<QWidget*>("HintAdvice"))
            ->text(QAccessible::Name);
    const QString shown = AdviceText();
    EXPECT_TRUE(
        shown.startsWith(QString::fromStdString("Put aside the ringed dice: " + faces + ".")))
        << shown.toStdString();
    EXPECT_TRUE(spoken.startsWith(QString::fromStdString("Put aside " + names + ".")))
        << spoken.toStdString();
    EXPECT_EQ(spoken.section('\n', 1), shown.section('\n', 1)) << "the rest is said as shown";
}

TEST_F(HintAdviceTest, AStraightIsPutAsideAndAllFiveThrownAgain) {
    throwUntil({Human, Human, Human}, [] { return isStraight(tableFaces()); });
    expectHintFollowsTheStrategy();
    // A straight uses up the five dice, so they are marked together, and the throw that follows
    // starts again with five.
    EXPECT_TRUE(Marks().MarkedDice().all());
    EXPECT_TRUE(AdviceText().contains("Then throw all five dice again."))
        << AdviceText().toStdString();
}

TEST_F(HintAdviceTest, AThrowThatScoresNothingEndsTheTurn) {
    throwUntil({Human, Human, Human}, [] { return scoresNothing(tableFaces()); });
    expectHintFollowsTheStrategy();
    EXPECT_TRUE(Marks().MarkedDice().none());
    EXPECT_EQ(Marks().MarkedButton(), form->findChild<QPushButton*>("Button2"));
    EXPECT_TRUE(AdviceText().startsWith("Nothing here scores.\nEnd the turn with Next Player."))
        << AdviceText().toStdString();
}

TEST_F(HintAdviceTest, TwoSeatsWithoutTheTableGetThePointsPolicySaidAsSuch) {
    // The human holds seat 0 and therefore the first turn, so the hint is asked for a human's dice
    // although the opponent is a computer.
    StartSeats({Human, Computer}, 3);
    ThrowDice();
    expectHintFollowsTheStrategy();
    // With two players the box must also say that this advice is provisional, which the shared
    // check above does not look at.
    EXPECT_TRUE(AdviceText().contains("until the strategy table is ready"))
        << AdviceText().toStdString();
}
} // namespace
