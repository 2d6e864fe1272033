// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HouseRulesDialog.h"
#include "ModalRun.h"
#include "SampleHouseRules.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {
void runModal(THouseRulesDialog& dialog, const std::function<void()>& whileShown) {
    RunModal(
        dialog, [&] { dialog.ShowModal(); }, whileShown);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString focused() {
    return QApplication::focusWidget()->objectName();
}

TEST(HouseRulesDialog, ShowsAndGivesBackEveryRuleSet) {
    THouseRulesDialog dialog(nullptr);
    EXPECT_EQ(dialog.ChosenRules(), DefaultRules) << "made with the defaults";
    Rules noPenalty = SampleHouseRules();
    noPenalty.PenaltyTurns = 0;
    noPenalty.PenaltyPoints = 0;
    Rules noEntry = SampleHouseRules();
    noEntry.EntryMinimum = 0;
    Rules widest;
    widest.Goal = 20000;
    widest.BankMinimum = 1000;
    widest.EntryMinimum = 2000;
    widest.PenaltyTurns = 9;
    widest.PenaltyPoints = 5000;
    Rules narrowest;
    narrowest.Goal = 1000;
    narrowest.BankMinimum = 50;
    narrowest.EntryMinimum = 50;
    narrowest.PenaltyTurns = 1;
    narrowest.PenaltyPoints = 0;
    for (const Rules& rules :
         {SampleHouseRules(), noPenalty, noEntry, widest, narrowest, DefaultRules}) {
        dialog.ShowRules(rules);
        EXPECT_EQ(dialog.ChosenRules(), rules);
    }
}

TEST(HouseRulesDialog, NoneIsTheValueBelowEachRange) {
    THouseRulesDialog dialog(nullptr);
    EXPECT_EQ(dialog.EntryEdit().text(), "none");
    EXPECT_EQ(dialog.PenaltyPointsEdit().isEnabled(), true);
    dialog.PenaltyTurnsEdit().setValue(0);
    EXPECT_EQ(dialog.PenaltyTurnsEdit().text(), "none");
    EXPECT_FALSE(dialog.PenaltyPointsEdit().isEnabled()) << "no points without a penalty";
    EXPECT_EQ(dialog.ChosenRules().PenaltyPoints, 0);

    // The entry minimum is never below the bank minimum: one step under it is none.
    dialog.EntryEdit().setValue(600);
    dialog.BankEdit().setValue(700);
    EXPECT_EQ(dialog.EntryEdit().text(), "none");
    EXPECT_EQ(dialog.ChosenRules().EntryMinimum, 0);
    dialog.EntryEdit().stepBy(1);
    EXPECT_EQ(dialog.ChosenRules().EntryMinimum, 700);
    dialog.BankEdit().setValue(100);
    EXPECT_EQ(dialog.ChosenRules().EntryMinimum, 700) << "an entry rule stays one";
    dialog.EntryEdit().setValue(0);
    EXPECT_EQ(dialog.EntryEdit().text(), "none");
}

TEST(HouseRulesDialog, RestoreDefaultsSetsTheGamesOwnRules) {
    THouseRulesDialog dialog(nullptr);
    dialog.ShowRules(SampleHouseRules());
    dialog.findChild<QPushButton*>("DefaultsBtn")->click();
    EXPECT_EQ(dialog.ChosenRules(), DefaultRules);
    EXPECT_TRUE(dialog.PenaltyPointsEdit().isEnabled());
}

TEST(HouseRulesDialog, KeysSetEveryRuleAndEnterTakesThem) {
    THouseRulesDialog dialog(nullptr);
    runModal(dialog, [&] {
        EXPECT_EQ(focused(), "GoalEdit");
        pressKey(Qt::Key_Down); // 9500
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), "BankEdit");
        pressKey(Qt::Key_Up); // 400
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Up); // from none to the bank minimum
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Down); // 4 turns
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Down); // 950 points
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), "WinnerBox");
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.OKPressed, 1);
    Rules expected;
    expected.Goal = 9500;
    expected.BankMinimum = 400;
    expected.EntryMinimum = 400;
    expected.PenaltyTurns = 4;
    expected.PenaltyPoints = 950;
    expected.Winner = WinnerRule::HighestScore;
    EXPECT_EQ(dialog.ChosenRules(), expected);
}

TEST(HouseRulesDialog, ATypedValueOffItsStepGoesToTheNearestStep) {
    THouseRulesDialog dialog(nullptr);
    runModal(dialog, [&] {
        pressKey(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "2740");
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(dialog.GoalEdit().value(), 2500);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "377");
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.ChosenRules().BankMinimum, 400);
    EXPECT_EQ(dialog.ChosenRules().Goal, 2500);
}

TEST(HouseRulesDialog, EscapeCancelsAndAltKeysReachTheirFields) {
    THouseRulesDialog dialog(nullptr);
    runModal(dialog, [&] {
        pressKey(Qt::Key_W, Qt::AltModifier);
        EXPECT_EQ(focused(), "WinnerBox");
        pressKey(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(focused(), "PenaltyPointsEdit");
        pressKey(Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(focused(), "BankEdit");
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.OKPressed, 0);
}

TEST(HouseRulesDialog, EveryControlTellsAScreenReaderWhatItSets) {
    THouseRulesDialog dialog(nullptr);
    dialog.ShowRules(SampleHouseRules());
    const std::pair<const char*, const char*> names[] = {
        {"GoalEdit", "Goal, the score that ends the game"},
        {"BankEdit", "Bank minimum, the points a turn must reach"},
        {"EntryEdit", "Entry minimum, while a score is 0"},
        {"PenaltyTurnsEdit", "Penalty after this many failed turns"},
        {"PenaltyPointsEdit", "Penalty points"},
        {"WinnerBox", "Winner at the goal"},
        {"DefaultsBtn", "Restore Defaults"},
    };
    for (const auto& [object, name] : names) {
        QWidget* widget = dialog.findChild<QWidget*>(object);
        ASSERT_NE(widget, nullptr) << object;
        QAccessibleInterface* reads = QAccessible::queryAccessibleInterface(widget);
        // On Linux Qt names a combo box by its text and leaves its name to its label.
        if (widget != &dialog.WinnerBox())
            EXPECT_EQ(reads->text(QAccessible::Name).toStdString(), name) << object;
        if (std::string_view(object) == "DefaultsBtn") continue;
        // The label is found as the control's label, as in New Game Setup.
        const auto labels = reads->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << object;
        EXPECT_EQ(labels.front().first->text(QAccessible::Name).remove('&').toStdString(),
                  std::string(name) + ":")
            << object;
    }
    const auto valueOf = [&](const char* object) {
        auto* reads = QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(object));
        return reads->valueInterface() ? reads->valueInterface()->currentValue().toString()
                                       : reads->text(QAccessible::Value);
    };
    EXPECT_EQ(valueOf("GoalEdit"), "5000");
    EXPECT_EQ(valueOf("WinnerBox"), "the highest score");
}
} // namespace
