// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyFixture.h"

#include "BoardAccessible.h"
#include "BoardWords.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "KeyFocus.h"
#include "PauseEvents.h"
#include "Random.h"
#include "TableGeometry.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWindow>

#include <string>
#include <vector>

namespace {
constexpr int FirstSlot = DiceCount;
constexpr int TurnPoints = FirstSlot + SlotCount;
constexpr int FirstSeat = TurnPoints + 1;

class AccessibilityTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        board = QAccessible::queryAccessibleInterface(&Client());
        ASSERT_NE(board, nullptr);
    }

    QString name(int child) const { return board->child(child)->text(QAccessible::Name); }

    QAccessibleActionInterface* actions(int child) const {
        return board->child(child)->actionInterface();
    }

    // The children whose state says they have the focus.
    std::vector<int> focused() const {
        std::vector<int> found;
        for (int child = 0; child < board->childCount(); ++child)
            if (board->child(child)->state().focused) found.push_back(child);
        return found;
    }

    QAccessibleInterface* board = nullptr;
};

TEST_F(AccessibilityTest, TheBoardsChildrenAreItsDiceSlotsTurnPointsSeatsThenTheButtons) {
    startGame(Computer);
    SeedRandom(3);
    ThrowDice();
    Game.DieState[4] = PutAside;
    Game.AsideSlots[2] = 4;
    Hooks.DrawDiceTable();

    ASSERT_EQ(board->childCount(), BoardAccessible::ItemCount + 2);
    std::vector<std::string> expected;
    for (int die = 0; die < DiceCount; ++die)
        expected.push_back(DieDescription(die));
    for (int slot = 0; slot < SlotCount; ++slot)
        expected.push_back(SlotDescription(slot));
    expected.push_back(TurnPointsDescription());
    for (int seat = 0; seat < SeatCount; ++seat)
        expected.push_back(SeatDescription(seat));
    expected.insert(expected.end(), {"Throw Dice", "Next Player"});
    for (int child = 0; child < board->childCount(); ++child) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(child)]);
        QAccessibleInterface* item = board->child(child);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(),
                  expected[static_cast<std::size_t>(child)]);
        EXPECT_EQ(item->parent(), board);
        EXPECT_EQ(board->indexOfChild(item), child);
        const QAccessible::Role role = item->role();
        EXPECT_EQ(role, child < TurnPoints || child >= BoardAccessible::ItemCount
                            ? QAccessible::Button
                            : QAccessible::StaticText);
    }
    EXPECT_EQ(name(4).toStdString(), "die 5 showing 6, put aside");
    EXPECT_TRUE(board->child(FirstSeat + 2)->state().invisible) << "an empty seat";
    EXPECT_FALSE(board->child(FirstSeat + 1)->state().invisible);

    // Where each is on the screen, and what lies under a point of the screen.
    const QPoint origin = Client().mapToGlobal(QPoint(0, 0));
    const QRect die0(origin + QPoint(Game.DieX[0], Game.DieY[0]), QSize(DieSize, DieSize));
    EXPECT_EQ(board->child(0)->rect(), die0);
    EXPECT_EQ(board->childAt(die0.center().x(), die0.center().y()), board->child(0));
    const PixelRect slot2 = SlotInner(2);
    const QPoint inSlot2 = origin + QPoint(slot2.left + 10, slot2.top + 10);
    EXPECT_EQ(board->childAt(inSlot2.x(), inSlot2.y()), board->child(4)) << "the die drawn there";
    const QPoint inSlot3 = origin + QPoint(SlotInner(3).left + 10, 300);
    EXPECT_EQ(board->childAt(inSlot3.x(), inSlot3.y()), board->child(FirstSlot + 3));
}

// The tree follows every move of the keys; the focus of the keys is the
// screen reader's focus. That each change is also told as an event shows in
// the test through AT-SPI: Qt passes events on only while a screen reader
// listens.
TEST_F(AccessibilityTest, TheTreeFollowsTheGameAndTheKeys) {
    startGame(Computer);
    EXPECT_EQ(name(0).toStdString(), "die 1, not thrown");
    EXPECT_FALSE(board->child(0)->state().focusable);
    SeedRandom(3);
    key(Qt::Key_T, Qt::ControlModifier);
    for (int die = 0; die < DiceCount; ++die) {
        EXPECT_TRUE(name(die).endsWith(", on the table")) << name(die).toStdString();
        EXPECT_TRUE(board->child(die)->state().focusable);
    }
    EXPECT_EQ(focused(), std::vector<int>{BoardAccessible::ItemCount}) << "the throw button";

    const int first = FocusOrder().front().index;
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), std::vector<int>{first}) << "the first die in reading order";
    EXPECT_EQ(board->focusChild(), board->child(first));

    key(Qt::Key_Space);
    EXPECT_TRUE(name(first).endsWith(", on the table, marked"));
    EXPECT_TRUE(board->child(first)->state().checked);

    key(Qt::Key_Return);
    EXPECT_EQ(name(first).toStdString(), DieName(first, Game.DieFace[first]) + ", put aside");
    EXPECT_FALSE(board->child(first)->state().checked);
    EXPECT_EQ(name(FirstSlot).toStdString(), SlotDescription(0));
    EXPECT_EQ(name(TurnPoints).toStdString(), TurnPointsDescription());
    EXPECT_EQ(focused(), std::vector<int>{FocusOrder().front().index}) << "on to the next die";

    key(Qt::Key_N, Qt::ControlModifier); // not enough: the turn fails, the computer plays
    EXPECT_EQ(name(FirstSeat).toStdString(), "Ann, score 0, failed turns left 4, on turn");
}

// A screen reader reads as shown only what is drawn: no die before the first
// game nor before a turn's first throw, and no die kept aside, which has left
// its slot; and once a game is over, nobody is on turn.
TEST_F(AccessibilityTest, OnlyTheDiceDrawnAreShownAndNobodyIsOnTurnAfterTheGame) {
    const auto shownDice = [this] {
        std::vector<int> shown;
        for (int die = 0; die < DiceCount; ++die)
            if (!board->child(die)->state().invisible) shown.push_back(die);
        return shown;
    };
    EXPECT_EQ(shownDice(), std::vector<int>{}) << "before the first game";
    startGame(Human);
    EXPECT_EQ(shownDice(), std::vector<int>{}) << "before the first throw";
    SeedRandom(3);
    ThrowDice();
    EXPECT_EQ(shownDice(), std::vector<int>({0, 1, 2, 3, 4}));
    Game.DieState[3] = PutAside;
    Game.AsideSlots[0] = 3;
    Game.DieState[1] = KeptAside;
    EXPECT_EQ(shownDice(), std::vector<int>({0, 2, 3, 4})) << "put aside: drawn in its slot";

    Game.GameRunning = 0;
    EXPECT_FALSE(name(FirstSeat).endsWith("on turn")) << name(FirstSeat).toStdString();
}

// What a tool that acts for the player through the accessibility bus does:
// it presses a die or slot as a click would, and puts a die aside as Enter does.
TEST_F(AccessibilityTest, DiceAndSlotsArePressedAsTheyAreClicked) {
    startGame(Computer);
    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_NE(actions(0), nullptr);
    EXPECT_TRUE(actions(0)->actionNames().isEmpty()) << "no die to press before the throw";
    EXPECT_EQ(actions(TurnPoints), nullptr);
    SeedRandom(3);
    ThrowDice();
    EXPECT_EQ(actions(0)->actionNames(), QStringList({press, "Put aside"}));
    EXPECT_EQ(actions(FirstSlot)->actionNames(), QStringList{press});

    actions(2)->doAction(press);
    EXPECT_EQ(Game.SelectedDie, 2);
    actions(FirstSlot + 3)->doAction(press);
    EXPECT_EQ(Game.AsideSlots[3], 2);
    EXPECT_EQ(Game.DieState[2], PutAside);
    EXPECT_TRUE(actions(2)->actionNames().isEmpty()) << "a die in a slot is pressed there";

    actions(0)->doAction("Put aside");
    EXPECT_EQ(Game.AsideSlots[0], 0);
    actions(FirstSlot + 3)->doAction(press);
    EXPECT_EQ(Game.AsideSlots[3], EmptySlot);
    EXPECT_EQ(Game.DieState[2], OnTable);

    // While a computer seat pauses nothing is pressed, as no click is taken.
    const GameState before = Game;
    QMetaObject::invokeMethod(
        &Client(), [this, press] { actions(4)->doAction(press); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &Client(), [this] { actions(4)->doAction("Put aside"); }, Qt::QueuedConnection);
    HandleEventsDuringPause();
    EXPECT_EQ(Game.SelectedDie, before.SelectedDie);
    EXPECT_EQ(Game.DieState, before.DieState);
}
} // namespace
