// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewGameDialog.h"
#include "ModalRun.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>

namespace {
// findChild searches the whole tree, so a radio button inside a group box is found by its object
// name as directly as a name field. EXPECT_NE logs a missing name but does not leave the function,
// because the ASSERT macros work only in functions returning void. The null pointer then goes on
// to the caller.
template <typename W = QWidget> W* child(const TNewGameDialog& dialog, const QString& name) {
    W* widget = dialog.findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// A plain function wins over a template that matches equally well, so calls without a type
// argument land here. The explicit type argument in the body keeps the function from calling
// itself.
QWidget* child(const TNewGameDialog& dialog, const QString& name) {
    return child<QWidget>(dialog, name);
}

void runModal(TNewGameDialog& dialog, const std::function<void()>& whileShown) {
    RunModal(
        dialog, [&] { dialog.ShowModal(); }, whileShown);
}

// Looks the focus widget up anew for each key, so a run of Tabs travels from control to control. A
// key the widget does not use passes on to its parents, which is how Return and Escape typed in a
// name field reach the dialog.
void pressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

TEST(NewGameDialogTest, ControlsSitWhereTheyBelong) {
    const TNewGameDialog dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(355, 235));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    // Each area is relative to the widget's parent. RadioButton1 sits at 8, 8 inside GroupBox1,
    // and adding the box's own 160, 32 gives 168, 40. Buttons 1, 5 and 12 stand for the left,
    // middle and right columns.
    const struct {
        const char* name;
        QRect area;
    } placed[] = {
        {"Edit1", {24, 40, 121, 21}},      {"Edit2", {24, 72, 121, 21}},
        {"Edit3", {24, 104, 121, 21}},     {"Edit4", {24, 136, 121, 21}},
        {"GroupBox1", {160, 32, 161, 33}}, {"GroupBox2", {160, 64, 161, 33}},
        {"GroupBox3", {160, 96, 161, 33}}, {"GroupBox4", {160, 128, 161, 33}},
        {"OKBtn", {95, 196, 75, 25}},      {"CancelBtn", {183, 196, 75, 25}},
        {"Bevel1", {8, 8, 337, 169}},      {"RadioButton1", {8, 8, 17, 17}},
        {"RadioButton5", {72, 8, 17, 17}}, {"RadioButton12", {128, 8, 17, 17}},
    };
    for (const auto& [name, area] : placed)
        EXPECT_EQ(child(dialog, name)->geometry(), area) << name;
    for (const auto& [name, place] : {std::pair{"Label4", QPoint(24, 16)},
                                      {"Label1", {160, 16}},
                                      {"Label2", {224, 16}},
                                      {"Label3", {280, 16}}})
        EXPECT_EQ(child(dialog, name)->pos(), place) << name;
    // isHidden is true only for a widget hidden on its own account. isVisible would prove nothing
    // here, since it is false for every child of a dialog that was not shown.
    EXPECT_TRUE(child(dialog, "Bevel1")->isHidden());

    for (int seat = 0; seat < SeatCount; ++seat) {
        const QString group = "GroupBox" + QString::number(seat + 1);
        for (int kind = 0; kind < 3; ++kind) {
            // Numbers run through the seats in threes: seat 2, kind 1 gives 3 * 2 + 1 + 1 = 8,
            // which must be in GroupBox3. The parent matters because Qt makes radio buttons
            // exclude their siblings by default.
            const QString name = "RadioButton" + QString::number(3 * seat + kind + 1);
            EXPECT_EQ(child(dialog, name)->parent(), child(dialog, group)) << name.toStdString();
        }
    }
}

TEST(NewGameDialogTest, CaptionsAndWindowKind) {
    const TNewGameDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "New Game Setup");
    for (const auto& [name, text] :
         {std::pair{"Label4", "Name"}, {"Label1", "Human"}, {"Label2", "CPU"}, {"Label3", "None"}})
        EXPECT_EQ(child<QLabel>(dialog, name)->text(), text);
    EXPECT_EQ(child<QPushButton>(dialog, "OKBtn")->text(), "OK");
    EXPECT_EQ(child<QPushButton>(dialog, "CancelBtn")->text(), "Cancel");
    EXPECT_TRUE(child<QPushButton>(dialog, "OKBtn")->isDefault());
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        EXPECT_TRUE(button->text().isEmpty());
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        EXPECT_TRUE(box->title().isEmpty());
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        EXPECT_GE(edit->maxLength(), 1000);

    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowContextHelpButtonHint | Qt::WindowSystemMenuHint));
}

// The controls have no captions; a screen reader hears what each is for, and
// finds the headings tied to the controls of the first seat below them.
TEST(NewGameDialogTest, EveryControlTellsAScreenReaderItsSeatAndKind) {
    TNewGameDialog dialog(nullptr);
    dialog.ChooseKind(2, Computer);
    const auto reads = [&dialog](const QString& name) {
        return QAccessible::queryAccessibleInterface(child(dialog, name));
    };
    const std::array<const char*, 3> kinds{"Human", "CPU", "None"};
    for (int seat = 0; seat < 4; ++seat) {
        const QString number = QString::number(seat + 1);
        SCOPED_TRACE(number.toStdString());
        QAccessibleInterface* edit = reads("Edit" + number);
        EXPECT_EQ(edit->text(QAccessible::Name), "Seat " + number + " name");
        EXPECT_EQ(edit->role(), QAccessible::EditableText);
        EXPECT_EQ(reads("GroupBox" + number)->text(QAccessible::Name), "Seat " + number + " kind");
        for (int kind = 0; kind < 3; ++kind) {
            QAccessibleInterface* button =
                reads("RadioButton" + QString::number(3 * seat + kind + 1));
            EXPECT_EQ(button->text(QAccessible::Name), "Seat " + number + ": " + kinds[kind]);
            EXPECT_EQ(button->role(), QAccessible::RadioButton);
            EXPECT_EQ(button->state().checked, dialog.ChosenKind(seat) == kind);
        }
    }
    const auto labelled = [&](const char* heading) {
        const auto relations = reads(heading)->relations(QAccessible::Labelled);
        return relations.size() == 1 ? relations.front().first->object()->objectName() : QString();
    };
    EXPECT_EQ(labelled("Label1"), "RadioButton1");
    EXPECT_EQ(labelled("Label2"), "RadioButton2");
    EXPECT_EQ(labelled("Label3"), "RadioButton3");
    // A reader would call seat 1's field by its label, "Name", not by its own name.
    EXPECT_EQ(labelled("Label4"), QString());
    for (const char* edit : {"Edit1", "Edit2"})
        EXPECT_TRUE(reads(edit)->relations(QAccessible::Label).empty()) << edit;
}

TEST(NewGameDialogTest, TabOrderRunsFromTheButtonsThroughTheFieldsToTheSeatKinds) {
    const TNewGameDialog dialog(nullptr);
    QStringList expected{"OKBtn", "CancelBtn", "Edit1", "Edit2", "Edit3", "Edit4"};
    for (int number = 1; number <= 12; ++number)
        expected << "RadioButton" + QString::number(number);

    QStringList order;
    QWidget* widget = child(dialog, "OKBtn");
    // The focus chain is a ring that may also hold widgets outside the expected list, which are
    // skipped. All twelve radio buttons count here, although the Tab key stops at one per seat.
    // The size check ends the walk once 19 names are collected against 18 expected, so a chain
    // that repeats listed controls without coming back to OKBtn cannot hang the test.
    do {
        if (expected.contains(widget->objectName())) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != child(dialog, "OKBtn") && order.size() <= expected.size());
    EXPECT_EQ(order, expected);
}

// As in a Windows dialog: Tab stops at the chosen kind of each seat only,
// and the arrow keys choose among the kinds of one seat.
TEST(NewGameDialogTest, TabVisitsTheChosenKindOfEachSeat) {
    TNewGameDialog dialog(nullptr);
    runModal(dialog, [&] {
        QStringList visited;
        // Ten stops make a full round: four fields, four chosen kinds and two buttons. The
        // eleventh entry shows that Tab wraps to Edit1, and the Tab after it leaves the focus in
        // Edit2.
        for (int step = 0; step < 11; ++step) {
            visited << QApplication::focusWidget()->objectName();
            pressKey(Qt::Key_Tab);
        }
        EXPECT_EQ(visited,
                  QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "RadioButton1", "RadioButton5",
                               "RadioButton9", "RadioButton12", "OKBtn", "CancelBtn", "Edit1"}));

        // From Edit2 five Tabs pass Edit3, Edit4, RadioButton1 and RadioButton5 and end at
        // RadioButton9.
        for (int step = 0; step < 5; ++step)
            pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), child(dialog, "RadioButton9"));
        pressKey(Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), child(dialog, "RadioButton8"));
        EXPECT_EQ(dialog.ChosenKind(2), Computer);
        // Leaving seat 2 and coming back must land on RadioButton8, the new choice, not on
        // RadioButton9, the starting one.
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), child(dialog, "RadioButton8"));
        dialog.CancelBtnClick();
    });
}

TEST(NewGameDialogTest, StartsWithHumanCpuNoneNoneAndNoOk) {
    const TNewGameDialog dialog(nullptr);
    EXPECT_EQ(dialog.OKPressed, 0);
    QStringList checked;
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->isChecked()) checked << button->objectName();
    // Sorting by text makes the order independent of the widget tree; it puts RadioButton12 before
    // RadioButton5 because 1 sorts before 5.
    checked.sort();
    EXPECT_EQ(checked,
              QStringList({"RadioButton1", "RadioButton12", "RadioButton5", "RadioButton9"}));
    EXPECT_EQ(dialog.ChosenKind(0), Human);
    EXPECT_EQ(dialog.ChosenKind(1), Computer);
    EXPECT_EQ(dialog.ChosenKind(2), NoPlayer);
    EXPECT_EQ(dialog.ChosenKind(3), NoPlayer);
}

TEST(NewGameDialogTest, ButtonsOfOneSeatExcludeEachOtherOnly) {
    TNewGameDialog dialog(nullptr);
    QTest::mouseClick(child<QRadioButton>(dialog, "RadioButton3"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(dialog, "RadioButton8"), Qt::LeftButton);
    EXPECT_EQ(dialog.ChosenKind(0), NoPlayer);
    EXPECT_FALSE(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
    EXPECT_EQ(dialog.ChosenKind(1), Computer);
    EXPECT_EQ(dialog.ChosenKind(2), Computer);
    EXPECT_EQ(dialog.ChosenKind(3), NoPlayer);
}

TEST(NewGameDialogTest, ShowingIsCentredWithFocusInTheFirstNameField) {
    TNewGameDialog dialog(nullptr);
    // The first showing cannot know the frame yet, so it may be off by the frame's width.
    for (const int slack : {(dialog.frameGeometry().width() - dialog.width()) / 2 + 2, 1}) {
        runModal(dialog, [&] {
            EXPECT_EQ(QApplication::focusWidget(), child(dialog, "Edit1"));
            const QPoint offCentre =
                dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
            EXPECT_LE(std::abs(offCentre.x()), slack);
            EXPECT_LE(std::abs(offCentre.y()), slack);
            dialog.OKBtnClick();
        });
    }
}

TEST(NewGameDialogTest, EnterIsOkEscapeIsCancel) {
    TNewGameDialog dialog(nullptr);
    runModal(dialog, [] { pressKey(Qt::Key_Return); });
    EXPECT_EQ(dialog.OKPressed, 1);
    EXPECT_EQ(dialog.result(), 1);

    // Showing the dialog again does not reset OKPressed.
    runModal(dialog, [&] {
        EXPECT_EQ(dialog.OKPressed, 1);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.OKPressed, 0);
    EXPECT_EQ(dialog.result(), 2);
}

TEST(NewGameDialogTest, ReturnPressesTheFocusedButton) {
    TNewGameDialog dialog(nullptr);
    runModal(dialog, [&] {
        child(dialog, "CancelBtn")->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.OKPressed, 0) << "Cancel, not the default OK";
    EXPECT_EQ(dialog.result(), 2);
}

TEST(NewGameDialogTest, TypingGoesIntoTheFocusedFieldAndButtonsEndTheShowing) {
    TNewGameDialog dialog(nullptr);
    runModal(dialog, [&] {
        QTest::keyClicks(QApplication::focusWidget(), "Zoe");
        pressKey(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Max");
        QTest::mouseClick(child(dialog, "OKBtn"), Qt::LeftButton);
    });
    // Seats count from 0 and the object names from 1, so NameEdit(0) is Edit1. The text must still
    // be there after the dialog has closed.
    EXPECT_EQ(dialog.NameEdit(0).text(), "Zoe");
    EXPECT_EQ(dialog.NameEdit(1).text(), "Max");
    EXPECT_EQ(dialog.OKPressed, 1);

    runModal(dialog, [&] { QTest::mouseClick(child(dialog, "CancelBtn"), Qt::LeftButton); });
    EXPECT_EQ(dialog.OKPressed, 0);
}

TEST(NewGameDialogTest, ClosedByTheWindowSystemCountsAsCancel) {
    TNewGameDialog dialog(nullptr);
    // OKPressed starts at 0, so it is first brought to 1; otherwise the 0 after close would prove
    // nothing.
    runModal(dialog, [] { pressKey(Qt::Key_Return); });
    ASSERT_EQ(dialog.OKPressed, 1);
    runModal(dialog, [&] { dialog.close(); });
    EXPECT_EQ(dialog.OKPressed, 0);
}
} // namespace
