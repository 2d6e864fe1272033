// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatistikDialog.h"
#include "FirstRunLines.h"
#include "SettingsFile.h"
#include "Statistics.h"
#include "StatisticsLines.h"
#include "TempConfigHome.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <vector>

namespace {

class StatistikDialogTest : public testing::Test {
  protected:
    TempConfigHome home;
    TStatistikDialog dialog;

    QLineEdit* Edit(int number) const {
        return dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
    }
    QPushButton* OKBtn() const { return dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")); }

    std::array<std::string, 8> Texts() const {
        std::array<std::string, 8> texts;
        for (int i = 0; i < 8; ++i)
            texts[i] = Edit(i + 1)->text().toStdString();
        return texts;
    }
};

TEST_F(StatistikDialogTest, ControlsStandWhereTheFormPutsThem) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Single Player Statistics"));
    EXPECT_EQ(dialog.size(), QSize(319, 329));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed frame";

    const auto* bevel = dialog.findChild<QFrame*>(QStringLiteral("Bevel1"));
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->geometry(), QRect(8, 8, 297, 273));

    const QColor menuColour = QApplication::palette("QMenu").color(QPalette::Window);
    for (int k = 0; k < 8; ++k) {
        const QLineEdit* edit = Edit(k + 1);
        ASSERT_NE(edit, nullptr) << k;
        EXPECT_EQ(edit->geometry(), QRect(16, 24 + 32 * k, 273, 21)) << k;
        EXPECT_TRUE(edit->isReadOnly()) << k;
        EXPECT_EQ(edit->palette().color(QPalette::Base), menuColour) << k;
        // The program's controls font, as in its other windows.
        EXPECT_EQ(edit->font(), QApplication::font()) << k;
    }

    ASSERT_NE(OKBtn(), nullptr);
    EXPECT_EQ(OKBtn()->geometry(), QRect(116, 296, 75, 25));
    EXPECT_EQ(OKBtn()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(OKBtn()->isDefault());
}

TEST_F(StatistikDialogTest, FrameHasNoTitleBarButtonsAndStaysOnTop) {
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST_F(StatistikDialogTest, TabOrderIsOKThenTheEightLines) {
    std::vector<QWidget*> order;
    QWidget* widget = OKBtn();
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != OKBtn());
    std::vector<QWidget*> expected{OKBtn()};
    for (int number = 1; number <= 8; ++number)
        expected.push_back(Edit(number));
    EXPECT_EQ(order, expected);
}

TEST_F(StatistikDialogTest, HiddenUntilShownThenModelessAndCentred) {
    EXPECT_TRUE(dialog.isHidden());
    dialog.ShowLines(StatisticsLines());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QPoint offCentre = dialog.geometry().center() - dialog.screen()->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2)
        << dialog.geometry().x() << "," << dialog.geometry().y();
}

TEST_F(StatistikDialogTest, FirstRunShowsCountsAndDashes) {
    dialog.ShowLines(StatisticsLines());
    EXPECT_EQ(Texts(), NoValueLines);
}

TEST_F(StatistikDialogTest, OKHidesAndSoDoesEnter) {
    dialog.ShowLines(StatisticsLines());
    OKBtn()->click();
    EXPECT_TRUE(dialog.isHidden());

    dialog.ShowLines(StatisticsLines());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isHidden());
}

TEST_F(StatistikDialogTest, SecondShowRebuildsTheLines) {
    dialog.ShowLines(StatisticsLines());
    WriteSetting("Statistics", "Single Won", "3");
    WriteSetting("Statistics", "MinLost Points", "8500");
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("Games won: 0")) << "an open dialog keeps its lines";

    dialog.ShowLines(StatisticsLines());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("Games won: 3"));
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("Least points: 8500"));
}

TEST_F(StatistikDialogTest, TheTitleSaysWhenTheLinesAreThoseOfHouseRules) {
    Rules penaltyNone;
    penaltyNone.PenaltyTurns = 0;
    penaltyNone.PenaltyPoints = 0;
    WriteSetting("House Rules Statistics goal=10000,bank=350,entry=0,penalty=none,winner=lowest",
                 "Single Won", "2");
    dialog.ShowLines(StatisticsLines(penaltyNone), penaltyNone);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Single Player Statistics - house rules"));
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("Games won: 2"));
    dialog.ShowLines(StatisticsLines());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Single Player Statistics"));
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("Games won: 0"));
}
} // namespace
