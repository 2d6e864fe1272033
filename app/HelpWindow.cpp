// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpWindow.h"

#include "HelpAccessible.h"
#include "ScreenPlace.h"
#include "Translations.h"

#include <QFile>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QUrl>

namespace {
constexpr QSize WindowSize{600, 560};
// Running text wants a larger face than the controls.
constexpr int TextPixels = 14;
constexpr int PageMargin = 12;

// The contents page in the language in use, where the help has been translated.
QUrl contentsPage() {
    const QString translated = QStringLiteral("/help/%1/index.html").arg(ShippedLanguage());
    if (!ShippedLanguage().isEmpty() && QFile::exists(':' + translated))
        return QUrl("qrc:" + translated);
    return QUrl("qrc:/help/index.html");
}
} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlags(Qt::Window);
    setObjectName("HelpWindow");
    setWindowTitle(tr("Rollamo Help"));
    resize(WindowSize);
    QFont text = font();
    text.setPixelSize(TextPixels);
    setFont(text);
    document()->setDocumentMargin(PageMargin);
    // The desktop's Close keys (Ctrl+W) and Escape, as in other viewers.
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    // A caret the arrows move, so that the page can be read line by line.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    InstallHelpAccessibility(*this);
}

// First to the right of the game, as far as the screen allows; later where the
// player left it.
void HelpWindow::placeBesideOwner() {
    const QWidget* owner = parentWidget();
    const QSize frame = FrameSize(*this, owner) - size();
    // On a small screen, or at a large scale, smaller than it would be.
    resize(WindowSize.boundedTo(owner->screen()->availableGeometry().size() - frame));
    const QRect game = FrameGeometry(*owner);
    MoveOnScreen(*this, {game.right() + 1, game.top()}, owner);
    placed = true;
}

void HelpWindow::ShowContents() {
    setSource(contentsPage());
    if (!placed) placeBesideOwner();
    // A minimised window would stay out of sight.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // The page takes the keys, and a screen reader reads from there.
    setFocus();
}
