// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help read line by line, as a screen reader reads it with the arrows.
// What the reader is told as the caret moves is checked with the real Orca.
#include "AppFixture.h"

#include "HelpWindow.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace {
class HelpReadingTest : public AppTest {
  protected:
    void SetUp() override {
        StartForm();
        form->findChild<QAction*>("Contents1")->trigger();
        help = form->findChild<HelpWindow*>();
        QApplication::setActiveWindow(help);
        help->setFocus();
        ASSERT_TRUE(help->hasFocus());
        text = QAccessible::queryAccessibleInterface(help)->child(0)->textInterface();
        ASSERT_NE(text, nullptr);
    }

    HelpWindow* help = nullptr;
    QAccessibleTextInterface* text = nullptr;
};
} // namespace

TEST_F(HelpReadingTest, TheLinesAreThoseShownAndFollowOneAnotherToTheEnd) {
    const QString all = text->text(0, text->characterCount());
    QString joined;
    int lines = 0;
    int longest = 0;
    for (int offset = 0; offset < text->characterCount() && lines < 1000; ++lines) {
        int start = -1;
        int end = -1;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        ASSERT_EQ(start, offset) << "each line starts where the one before ends";
        ASSERT_GT(end, start);
        int nextStart = -1;
        int nextEnd = -1;
        text->textAfterOffset(offset, QAccessible::LineBoundary, &nextStart, &nextEnd);
        EXPECT_EQ(nextStart, end);
        if (end < text->characterCount()) {
            int backStart = -1;
            int backEnd = -1;
            EXPECT_EQ(text->textBeforeOffset(end, QAccessible::LineBoundary, &backStart, &backEnd),
                      line);
        }
        joined += line;
        longest = std::max(longest, static_cast<int>(line.size()));
        offset = end;
    }
    EXPECT_EQ(joined, all);
    // The first paragraph runs over several lines of the window.
    const int paragraph = static_cast<int>(all.section('\n', 0, 0).size());
    EXPECT_GT(lines, all.count('\n') + 1);
    EXPECT_LT(longest, std::max(paragraph, 100));
}

TEST_F(HelpReadingTest, DownMovesTheCaretToTheNextLineAndTabSelectsALink) {
    int start = -1;
    int end = -1;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QTest::keyClick(help, Qt::Key_Down);
    EXPECT_EQ(text->cursorPosition(), end) << "at the start of the second line";
    QTest::keyClick(help, Qt::Key_Tab);
    ASSERT_EQ(text->selectionCount(), 1);
    EXPECT_TRUE(help->toHtml().contains(help->textCursor().selectedText()));
    EXPECT_TRUE(help->hasFocus()) << "Tab stays in the page while there are links";
}
