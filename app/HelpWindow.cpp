#include "HelpWindow.h"

#include <QUrl>

namespace {
const QUrl ContentsPage("qrc:/help/index.html");
constexpr QSize WindowSize{560, 520};
} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlags(Qt::Window);
    setObjectName("HelpWindow");
    setWindowTitle("Rollamo Help");
    resize(WindowSize);
}

void HelpWindow::ShowContents() {
    setSource(ContentsPage);
    show();
    raise();
    activateWindow();
}
