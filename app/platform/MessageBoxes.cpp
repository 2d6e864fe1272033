#include "MessageBoxes.h"

#include <QMessageBox>

namespace {
void warningBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, owner);
    box.exec();
}

bool yesNoBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No,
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
