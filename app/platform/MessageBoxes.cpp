// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {
// Qt puts the application's name in the title bar of a window whose title is
// empty; a lone blank keeps the caption empty to the eye.
const QString EmptyCaption = QStringLiteral(" ");

// Qt hands the keyboard to the box's owner as the box closes; it goes back
// to the window that had it, such as a dialog open beside the owner.
int answered(QMessageBox& box) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const int answer = box.exec();
    if (active && active->isVisible()) active->activateWindow();
    return answer;
}

void warningBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, EmptyCaption, text, QMessageBox::Ok, owner);
    answered(box);
}

bool yesNoBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, EmptyCaption, text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setDefaultButton(QMessageBox::Yes);
    return answered(box) == QMessageBox::Yes;
}
} // namespace

std::function<void(QWidget*, const QString&)> ShowWarningBox = warningBox;
std::function<bool(QWidget*, const QString&)> AskYesNo = yesNoBox;

void UseRealMessageBoxes() {
    ShowWarningBox = warningBox;
    AskYesNo = yesNoBox;
}
