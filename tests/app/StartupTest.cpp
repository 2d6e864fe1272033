// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "EngineHooks.h"
#include "GameState.h"
#include "Random.h"
#include "SettingsFile.h"
#include "TableGeometry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Starts the main window and checks what startup leaves behind: the delay taken from the stored
// setting, the global game state, the engine hooks, and the window with its buttons and menus.
// Stored values and stale state have to be in place before StartForm(), since startup is what
// reads or replaces them; the checks then look at Game, Hooks and the widgets, some of them found
// by object name. DelayCase pairs one stored text with the delay and menu tick expected from it.
struct DelayCase {
    std::optional<std::string> stored; // nothing: no file at all
    std::int32_t delay;
    bool ticked;
    // Test names take letters and digits only.
    const char* name;
    // GoogleTest calls this to show the parameter in a failure; an empty stored text prints as ""
    // and so differs from no file.
    friend void PrintTo(const DelayCase& c, std::ostream* out) {
        *out << (c.stored ? '"' + *c.stored + '"' : std::string("no file"));
    }
};

class StartupDelayTest : public AppTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(StartupDelayTest, SetsDelayAndTickFromTheStoredValue) {
    if (GetParam().stored) WriteSetting("Game", "Delay", *GetParam().stored);
    StartForm();
    EXPECT_EQ(Game.Delay, GetParam().delay);
    EXPECT_EQ(form->findChild<QAction*>("ShowComputer1")->isChecked(), GetParam().ticked);
}

// In these cases a missing file gives 2, but an empty or non-numeric text gives 0. 0.5 also ends
// as 0, while 1, 5, -3 and 2.5 end as 2.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, StartupDelayTest,
    testing::Values(DelayCase{std::nullopt, 2, true, "NoFile"}, DelayCase{"2", 2, true, "Two"},
                    DelayCase{"0", 0, false, "Zero"}, DelayCase{"0.5", 0, false, "Half"},
                    DelayCase{"", 0, false, "Empty"}, DelayCase{"abc", 0, false, "Letters"},
                    DelayCase{"1", 2, true, "One"}, DelayCase{"5", 2, true, "Five"},
                    DelayCase{"-3", 2, true, "MinusThree"},
                    DelayCase{"2.5", 2, true, "TwoAndAHalf"}),
    [](const testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

using StartupTest = AppTest;

TEST_F(StartupTest, BringsGameStateToItsStartValuesAndSeedsFromTheClock) {
    // Leftovers that startup must overwrite; with the default state, a start that resets nothing
    // could pass unnoticed.
    Game.Scores = {5, 6, 7, 8};
    Game.PlayerKind = {Human, Computer, Human, Computer};
    StartForm();
    for (int die = 0; die < DiceCount; ++die) {
        EXPECT_EQ(Game.DieX[die], StartPlaces[die].x);
        EXPECT_EQ(Game.DieY[die], StartPlaces[die].y);
    }
    EXPECT_EQ(Game.Scores, (std::array<std::int32_t, SeatCount>{}));
    EXPECT_EQ(Game.PlayerKind,
              (std::array<SeatKind, SeatCount>{NoPlayer, NoPlayer, NoPlayer, NoPlayer}));
    // Reseeding with StartSeconds and drawing again repeats this number when startup used the same
    // seed and nothing has drawn from the sequence since.
    const std::int32_t drawn = NextRandom();
    SeedRandom(StartSeconds);
    EXPECT_EQ(drawn, NextRandom());
}

TEST_F(StartupTest, InstallsEveryEngineHook) {
    StartForm();
    EXPECT_TRUE(Hooks.DrawDiceTable);
    EXPECT_TRUE(Hooks.DrawScoreBoard);
    EXPECT_TRUE(Hooks.RepaintBoard);
    EXPECT_TRUE(Hooks.ShowWarning);
    EXPECT_TRUE(Hooks.ScatterDice);
    EXPECT_TRUE(Hooks.ComputerTurn);
    EXPECT_TRUE(Hooks.EndOfRoundCheck);
    EXPECT_TRUE(Hooks.UpdateStatistics);
    // Destroying the window must clear the hooks again, checked here on the first one.
    form.reset();
    EXPECT_FALSE(Hooks.DrawDiceTable) << "hooks must not outlive the window";
}

TEST_F(StartupTest, WindowHasItsCaptionPlaceAndClientSize) {
    StartForm();
    EXPECT_EQ(form->windowTitle(), "Rollamo");
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(90, 43));
    EXPECT_EQ(Client().size(), QSize(632, 434));
    // Edges are inclusive, so a strip ending in column 619 needs a width of 620.
    EXPECT_GE(Client().width(), BoardStrip.right + 1);
    EXPECT_GE(Client().height(), BoardStrip.bottom + 1);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(StartupTest, ButtonsHaveTheirCaptionsPlacesAndTabOrder) {
    StartForm();
    auto* button1 = form->findChild<QPushButton*>("Button1");
    auto* button2 = form->findChild<QPushButton*>("Button2");
    // Stops here if a button is not found, before the null pointer would be used.
    ASSERT_TRUE(button1 && button2);
    EXPECT_EQ(button1->text(), "Throw Dice");
    EXPECT_EQ(button1->parentWidget(), &Client());
    EXPECT_EQ(button1->geometry(), QRect(500, 40, 120, 40));
    EXPECT_EQ(button2->text(), "Next Player");
    EXPECT_EQ(button2->geometry(), QRect(500, 130, 120, 40));
    EXPECT_EQ(button1->nextInFocusChain(), button2);
}

TEST_F(StartupTest, MenuHasEveryItemInOrderWithShortcutsOnlyForTheHint) {
    struct Item {
        QString name;
        QString text; // empty for a separator
        QKeySequence shortcut{};
        bool checkable = false;
    };
    const std::vector<std::pair<QString, std::vector<Item>>> expected{
        {"&Game", {{"New1", "&New"}, {"N1", ""}, {"End1", "&End"}}},
        {"&Options",
         {{"ShowComputer1", "&Show Computer", {}, true},
          {"Statistics1", "Statistics"},
          {"ResetStatistics1", "Reset Statistics"},
          {"HouseRules1", "House &Rules..."},
          {"DiceRecord1", "&Dice Record..."},
          {"N3", ""},
          {"Hint1", "&Hint", QKeySequence("Ctrl+H")},
          {"ComputerStrength1", "&Computer Strength"},
          {"Coach1", "C&oach", {}, true}}},
        {"&Help", {{"Contents1", "&Contents"}, {"N2", ""}, {"About1", "&About"}}},
    };
    StartForm();
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[m]->text(), expected[m].first);
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size()));
        for (std::size_t i = 0; i < expected[m].second.size(); ++i) {
            const Item& item = expected[m].second[i];
            SCOPED_TRACE(item.name.toStdString());
            EXPECT_EQ(items[qsizetype(i)]->objectName(), item.name);
            EXPECT_EQ(items[qsizetype(i)]->isSeparator(), item.text.isEmpty());
            EXPECT_EQ(items[qsizetype(i)]->text(), item.text);
            EXPECT_EQ(items[qsizetype(i)]->shortcut(), item.shortcut);
            EXPECT_EQ(items[qsizetype(i)]->isCheckable(), item.checkable);
        }
    }
}
} // namespace
