// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// An empty title would show as the application's name; the caption must show nothing.
bool showsNoCaption(const QString& caption) {
    return !caption.isEmpty() && caption.trimmed().isEmpty();
}

struct SeenBox {
    bool found = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    bool modal = false;
};

QMessageBox* shownBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

// Runs show() while a timer waits for the message box, notes what it shows and
// presses one of its buttons, as a person would. The timer gives up after a
// few seconds, so a box that never appears fails the test.
template <typename Show> SeenBox answerBox(QMessageBox::StandardButton press, Show show) {
    SeenBox seen;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = shownBox();
        if (box == nullptr) {
            if (waited.elapsed() > 5000) poll.stop();
            return;
        }
        seen = {true,
                box->icon(),
                box->windowTitle(),
                box->text(),
                box->standardButtons(),
                box->parentWidget(),
                box->isModal()};
        poll.stop();
        QAbstractButton* button = box->button(press);
        (button != nullptr ? button : box->buttons().front())->click();
    });
    poll.start(10);
    show();
    return seen;
}

class MessageBoxesTest : public testing::Test {
  protected:
    void SetUp() override {
        UseRealMessageBoxes();
        owner.show();
    }
    QWidget owner;
};

TEST_F(MessageBoxesTest, WarningHasTheTextAnOkButtonAndTheWarningIcon) {
    const SeenBox seen = answerBox(QMessageBox::Ok, [&] { ShowWarningBox(&owner, "Careful !"); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.text, "Careful !");
    EXPECT_TRUE(showsNoCaption(seen.caption));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.parent, &owner);
    EXPECT_TRUE(seen.modal);
}

TEST_F(MessageBoxesTest, QuestionAsksYesOrNoWithTheQuestionIcon) {
    for (const auto& [press, answer] :
         {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        bool said = !answer;
        const SeenBox seen = answerBox(press, [&] { said = AskYesNo(&owner, "Sure ?"); });
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(said, answer);
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.text, "Sure ?");
        EXPECT_TRUE(showsNoCaption(seen.caption));
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen.parent, &owner);
    }
}

TEST_F(MessageBoxesTest, TheWindowThatHadTheKeyboardGetsItBackAfterTheAnswer) {
    QWidget beside;
    beside.show();
    QApplication::setActiveWindow(&beside);
    ASSERT_EQ(QApplication::activeWindow(), &beside);
    const SeenBox seen = answerBox(QMessageBox::No, [&] { AskYesNo(&owner, "Sure ?"); });
    ASSERT_TRUE(seen.found);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &beside);
}
} // namespace
