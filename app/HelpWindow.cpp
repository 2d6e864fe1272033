#include "HelpWindow.h"

#include <QUrl>

namespace {
const QUrl ContentsPage("qrc:/help/index.html");
constexpr QSize WindowSize{600, 560};
// Running text wants a larger face than the controls.
constexpr int TextPixels = 14;
} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlags(Qt::Window);
    setObjectName("HelpWindow");
    setWindowTitle("Rollamo Help");
    resize(WindowSize);
    QFont text = font();
    text.setPixelSize(TextPixels);
    setFont(text);
}

void HelpWindow::ShowContents() {
    setSource(ContentsPage);
    show();
    raise();
    activateWindow();
}
