// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxes.h"

#include <QMessageBox>

namespace {
// Qt puts the application's name in the title bar of a window whose title is
// empty; a lone blank keeps the caption empty to the eye.
const QString EmptyCaption = QStringLiteral(" ");

void warningBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, EmptyCaption, text, QMessageBox::Ok, owner);
    box.exec();
}

bool yesNoBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, EmptyCaption, text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
} // namespace

std::function<void(QWidget*, const QString&)> ShowWarningBox = warningBox;
std::function<bool(QWidget*, const QString&)> AskYesNo = yesNoBox;

void UseRealMessageBoxes() {
    ShowWarningBox = warningBox;
    AskYesNo = yesNoBox;
}
