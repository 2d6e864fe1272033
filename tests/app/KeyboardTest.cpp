// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyFixture.h"

#include "BoardKeys.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "HelpWindow.h"
#include "KeyFocus.h"
#include "NewGameCommand.h"
#include "Random.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {
const QRgb Ring = qRgb(FocusMarkColour.red, FocusMarkColour.green, FocusMarkColour.blue);

class KeyboardTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        keys = Client().findChild<BoardKeys*>();
        ASSERT_NE(keys, nullptr);
    }

    // Tab from the throw button, which has the focus at start, over the other
    // button into the board.
    void tabIntoTheBoard() {
        ASSERT_EQ(QApplication::focusWidget(), form->findChild<QPushButton*>("Button1"));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &Client());
    }

    // Right arrow until the ring is on the die.
    void arrowTo(int die) {
        for (int presses = 0; presses < DiceCount + SlotCount; ++presses) {
            if (keys->Marked() == FocusTarget{FocusTarget::Kind::Die, die}) return;
            key(Qt::Key_Right);
        }
        FAIL() << "the arrows never reached die " << die;
    }

    // What the window shows of the board now, ring included.
    QImage shown() const { return Client().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The screen itself, without a paint event run for the asking.
    QImage onScreen() const {
        const QImage window = form->screen()->grabWindow(form->winId()).toImage();
        return window.copy(QRect(Client().mapTo(form.get(), QPoint(0, 0)), Client().size()));
    }

    // Ring pixels in the band round the area's edge only, in dashes: along
    // the top FocusMarkDash on and FocusMarkDash off, about half the band.
    static bool ringAround(const QImage& image, const PixelRect& ring) {
        const PixelRect inner{ring.left + FocusMarkWidth, ring.top + FocusMarkWidth,
                              ring.right - FocusMarkWidth, ring.bottom - FocusMarkWidth};
        int band = 0;
        int dashes = 0;
        for (int y = ring.top; y <= ring.bottom; ++y)
            for (int x = ring.left; x <= ring.right; ++x) {
                const bool isRing = image.pixel(x, y) == Ring;
                if (inner.Contains(x, y)) {
                    if (isRing) return false;
                    continue;
                }
                ++band;
                dashes += isRing;
            }
        for (int x = ring.left; x <= ring.right; ++x)
            if ((image.pixel(x, ring.top) == Ring) != ((x - ring.left) / FocusMarkDash % 2 == 0))
                return false;
        return 3 * dashes > band && 3 * dashes < 2 * band;
    }
    static bool ringAround(const QImage& image, const FocusTarget& target) {
        return ringAround(image, FocusMarkArea(target));
    }
    bool ringAroundButton(const QImage& image, const char* name) const {
        const QRect button = form->findChild<QPushButton*>(name)->geometry();
        return ringAround(image, ButtonFocusMarkArea({button.left(), button.top(), button.right(),
                                                      button.bottom()}));
    }
    static int ringPixels(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == Ring;
        return n;
    }

    // Puts aside every 1 and 5 on the table: the first by Enter, the others by
    // Space and the key of the first empty slot.
    void putAsideTheOnesAndFives() {
        bool first = true;
        for (int die = 0; die < DiceCount; ++die) {
            if (Game.DieState[die] != OnTable || (Game.DieFace[die] != 1 && Game.DieFace[die] != 5))
                continue;
            arrowTo(die);
            if (first) {
                key(Qt::Key_Return);
            } else {
                key(Qt::Key_Space);
                EXPECT_EQ(Game.SelectedDie, die);
                const auto empty = std::ranges::find(Game.AsideSlots, EmptySlot);
                key(static_cast<Qt::Key>(Qt::Key_1 + (empty - Game.AsideSlots.begin())));
            }
            EXPECT_EQ(Game.DieState[die], PutAside) << "die " << die;
            first = false;
        }
    }

    BoardKeys* keys = nullptr;
};

TEST_F(KeyboardTest, AWholeTurnIsPlayedByKeysAlone) {
    startGame(Human);
    // Throws of 1 5 6 4 6, then 5 4 5, then 1, which puts all five aside and
    // asks for one more: 1 6 4 1 5.
    SeedRandom(3);
    key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(Game.MustThrow, 0) << "Ctrl+T throws";
    tabIntoTheBoard();
    int throws = 1;
    for (;;) {
        putAsideTheOnesAndFives();
        ASSERT_GT(Game.SelectionPoints, 0) << "throw " << throws << " showed no 1 and no 5";
        const bool bankable = Game.TurnTotal + Game.SelectionPoints >= MinimumTurnPoints;
        if (bankable && throws >= 2 && !AllDiceAside()) break;
        key(Qt::Key_T, Qt::ControlModifier);
        ++throws;
        ASSERT_EQ(warnings, QStringList{});
    }
    const std::int32_t banked = Game.TurnTotal + Game.SelectionPoints;
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(warnings, QStringList{});
    EXPECT_EQ(Game.Scores[0], banked);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_EQ(Game.MustThrow, 1);
}

TEST_F(KeyboardTest, TheRingShowsOnlyOnceAKeyHasBeenUsedOnTheBoard) {
    startGame(Human);
    key(Qt::Key_T, Qt::ControlModifier);
    // The mouse player: clicks on the dice and the slots, no ring anywhere.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      InWindow(Game.DieX[0] + 20, Game.DieY[0] + 20));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, InWindow(48, 300));
    EXPECT_EQ(ringPixels(shown()), 0);

    tabIntoTheBoard();
    const FocusTarget first = FocusOrder().front();
    EXPECT_TRUE(ringAround(shown(), first));
    EXPECT_EQ(ringPixels(Client().BackBuffer()), 0) << "the ring is never part of the board";

    // A mouse press on the board hides it until the next key.
    const QPoint away = InWindow(250, 20);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, away);
    EXPECT_EQ(ringPixels(shown()), 0);
    key(Qt::Key_Left);
    EXPECT_TRUE(ringAround(shown(), FocusTarget{FocusTarget::Kind::Slot, SlotCount - 1}));

    // Tab past the last slot leaves the board for the throw button, which
    // the ring then surrounds.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<QPushButton*>("Button1"));
    EXPECT_TRUE(ringAroundButton(shown(), "Button1"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Client()) << "Shift+Tab enters at the last slot";
    EXPECT_TRUE(ringAround(shown(), FocusTarget{FocusTarget::Kind::Slot, SlotCount - 1}));
}

// The throw button has the focus from the start; the mouse player never sees
// a ring round it, the keyboard player does once Tab has moved the focus.
TEST_F(KeyboardTest, TheButtonsRingShowsOnlyOnceAKeyHasBeenUsed) {
    startGame(Human);
    auto* throwDice = form->findChild<QPushButton*>("Button1");
    QTest::mouseClick(throwDice, Qt::LeftButton);
    ASSERT_EQ(Game.MustThrow, 0);
    EXPECT_EQ(QApplication::focusWidget(), throwDice);
    EXPECT_EQ(ringPixels(shown()), 0);

    key(Qt::Key_Tab);
    EXPECT_TRUE(ringAroundButton(shown(), "Button2"));
    EXPECT_EQ(ringPixels(Client().BackBuffer()), 0) << "the ring is never part of the board";
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, InWindow(250, 20));
    EXPECT_EQ(ringPixels(shown()), 0) << "a mouse press hides it";
    key(Qt::Key_Space);
    EXPECT_TRUE(ringAroundButton(shown(), "Button2")) << "a key on the button shows it again";
}

// During a computer seat's turn no ring shows, neither on the screen nor to
// whoever asks for it; when the human is on turn again, it is back.
TEST_F(KeyboardTest, TheRingHidesWhileAComputerSeatPlays) {
    startGame(Computer);
    key(Qt::Key_T, Qt::ControlModifier);
    tabIntoTheBoard();
    ASSERT_TRUE(keys->Marked().has_value());
    std::optional<QImage> during;
    std::optional<FocusTarget> markedDuring;
    Hooks.ComputerTurn = [&, play = Hooks.ComputerTurn] {
        during = onScreen();
        markedDuring = keys->Marked();
        play();
    };
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(during.has_value()) << "the computer seat never played";
    EXPECT_EQ(ringPixels(*during), 0);
    EXPECT_FALSE(markedDuring.has_value());
    ASSERT_EQ(Game.CurrentPlayer, 0);
    const auto marked = keys->Marked();
    ASSERT_TRUE(marked.has_value());
    EXPECT_TRUE(ringAround(onScreen(), *marked));
}

TEST_F(KeyboardTest, TheRingFollowsItsDieOntoTheScreenAtOnce) {
    startGame(Human);
    key(Qt::Key_T, Qt::ControlModifier);
    tabIntoTheBoard();
    arrowTo(3);
    const QImage before = onScreen();
    ASSERT_TRUE(ringAround(before, FocusTarget{FocusTarget::Kind::Die, 3}));
    const PixelRect oldRing = FocusMarkArea(FocusTarget{FocusTarget::Kind::Die, 3});

    // A throw as a computer turn makes it: no return to the event loop between.
    Game.SelectedDie = NoDie;
    Game.MustThrow = 0;
    Game.AsideSlots[0] = 1;
    Game.DieState[1] = PutAside;
    Game.DieFace[1] = 1;
    Hooks.DrawDiceTable();
    Hooks.ScatterDice();
    Hooks.DrawDiceTable();
    const QImage after = onScreen();
    EXPECT_TRUE(ringAround(after, FocusTarget{FocusTarget::Kind::Die, 3}));
    for (int y = oldRing.top; y <= oldRing.bottom; ++y)
        for (int x = oldRing.left; x <= oldRing.right; ++x)
            if (!FocusMarkArea(FocusTarget{FocusTarget::Kind::Die, 3}).Contains(x, y)) {
                ASSERT_NE(after.pixel(x, y), Ring) << "left behind at " << x << "," << y;
            }

    // Put aside by Enter, the die is gone: the ring goes on to what took its place.
    key(Qt::Key_Return);
    ASSERT_EQ(Game.DieState[3], PutAside);
    const auto marked = keys->Marked();
    ASSERT_TRUE(marked.has_value());
    EXPECT_NE(*marked, (FocusTarget{FocusTarget::Kind::Die, 3}));
    EXPECT_TRUE(ringAround(onScreen(), *marked));
    EXPECT_EQ(ringPixels(onScreen()), ringPixels(shown()));
}

TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButtonAndNothingElse) {
    startGame(Human);
    auto* throwDice = form->findChild<QPushButton*>("Button1");
    ASSERT_EQ(QApplication::focusWidget(), throwDice);
    key(Qt::Key_Return);
    ASSERT_EQ(Game.MustThrow, 0) << "Return pressed Throw Dice";

    // Nothing aside: the throw is refused, and the key goes no further. The
    // board behind the button would put a die aside for it.
    key(Qt::Key_Return);
    EXPECT_EQ(warnings, QStringList{QString::fromStdString(NoDiceAsideWarning)});
    EXPECT_EQ(std::ranges::count(Game.DieState, PutAside), 0);
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(warnings.size(), 1) << "Shift+Return is no press";

    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->findChild<QPushButton*>("Button2"));
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Game.CurrentPlayer, 1) << "Enter pressed Next Player";
    EXPECT_EQ(warnings.size(), 1);
}

TEST_F(KeyboardTest, EscapeAndCtrlWCloseTheHelp) {
    auto* help = form->findChild<HelpWindow*>();
    for (const QKeyCombination closing :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(closing).toString().toStdString());
        key(Qt::Key_F1);
        ASSERT_TRUE(help->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->windowHandle(), closing.key(), closing.keyboardModifiers());
        EXPECT_FALSE(help->isVisible());
        EXPECT_TRUE(form->isVisible());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
}

TEST_F(KeyboardTest, TheHelpsTableOfKeysNamesEveryKeyOfTheWindow) {
    auto* help = form->findChild<HelpWindow*>();
    help->setSource(QUrl("qrc:/help/controls.html"));
    // From the heading Keys to the next one.
    const QString page =
        help->toPlainText().section("\nKeys\n", 1).section("\nScreen readers\n", 0, 0);
    ASSERT_TRUE(page.contains("What it does"));
    QList<QKeySequence> keys;
    for (const QShortcut* shortcut : form->findChildren<QShortcut*>())
        if (qobject_cast<QWidget*>(shortcut->parent())->window() == form.get())
            keys += shortcut->keys();
    for (const QAction* item : form->findChildren<QAction*>())
        keys += item->shortcuts();
    ASSERT_GT(keys.size(), SlotCount);
    for (const QKeySequence& k : keys) {
        const QString name = k.toString(QKeySequence::PortableText);
        // The slot keys stand together in one line.
        const bool slotKey = name.size() == 1 && name[0] >= '1' && name[0] <= '5';
        EXPECT_TRUE(page.contains(slotKey ? QString("1 to 5") : name)) << name.toStdString();
    }
}

TEST_F(KeyboardTest, WindowKeysReachTheButtonsTheMenusAndTheSlots) {
    startGame(Human);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(warnings, QStringList{QString::fromStdString(NoThrowWarning)}) << "Next Player";
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Game.MustThrow, 0) << "Throw Dice";

    // 1 to 5 click the slots, wherever the focus is.
    Game.SelectedDie = 2;
    key(Qt::Key_4);
    EXPECT_EQ(Game.AsideSlots[3], 2);
    key(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(Game.AsideSlots[3], EmptySlot) << "the 4 of the number pad as well";
    EXPECT_EQ(ringPixels(shown()), 0) << "the board did not have the focus";

    key(Qt::Key_F1);
    EXPECT_TRUE(form->findChild<HelpWindow*>()->isVisible()) << "Help > Contents";
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    answerYes = false;
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(questions, QStringList{CancelGameQuestion}) << "Game > End asks first";
    EXPECT_TRUE(form->isVisible());
}
} // namespace
