// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpAccessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {
// The page as the reader reads it: the text of the document, its caret and
// selection, all positions counted as the document counts them.
class HelpPageAccessible final : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    explicit HelpPageAccessible(QTextBrowser* help) : help(help) {}

    bool isValid() const override { return !help.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return help ? help->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(help);
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && help ? help->documentTitle() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!help) return {};
        const QWidget* page = help->viewport();
        return QRect(page->mapToGlobal(QPoint(0, 0)), page->size());
    }
    QAccessible::Role role() const override { return QAccessible::Document; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = help && help->hasFocus();
        state.multiLine = true;
        state.selectableText = true;
        state.invisible = !help || !help->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = help->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return help->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = help->textCursor();
        cursor.clearSelection();
        help->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        help->setTextCursor(spanning(startOffset, endOffset));
    }
    int cursorPosition() const override { return help->textCursor().position(); }
    void setCursorPosition(int position) override {
        help->setTextCursor(spanning(position, position));
    }
    QString text(int startOffset, int endOffset) const override {
        return spanning(startOffset, endOffset)
            .selectedText()
            .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    int characterCount() const override {
        QTextCursor end(help->document());
        end.movePosition(QTextCursor::End);
        return end.position();
    }
    QRect characterRect(int offset) const override {
        const QRect caret = help->cursorRect(spanning(offset, offset));
        return QRect(help->viewport()->mapToGlobal(caret.topLeft()), caret.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return help->cursorForPosition(help->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        help->ensureCursorVisible();
    }
    // Lines as the page shows them, not the paragraphs they belong to: the
    // arrows move the caret by those.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return lineAt(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        lineAt(offset, startOffset, endOffset);
        if (*startOffset == 0) {
            *endOffset = 0;
            return {};
        }
        return lineAt(*startOffset - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        lineAt(offset, startOffset, endOffset);
        if (*endOffset >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return lineAt(*endOffset, startOffset, endOffset);
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    // The shown line with the offset in it, with the paragraph's end after
    // its last line.
    QString lineAt(int offset, int* startOffset, int* endOffset) const {
        const int last = characterCount();
        const QTextBlock block = help->document()->findBlock(std::clamp(offset, 0, last));
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(std::clamp(offset, 0, last) - block.position())
                   : QTextLine();
        if (!line.isValid()) {
            *startOffset = block.position();
            *endOffset = std::min(block.position() + block.length(), last);
        } else {
            *startOffset = block.position() + line.textStart();
            *endOffset = *startOffset + line.textLength();
            if (line.lineNumber() == layout->lineCount() - 1)
                *endOffset = std::min(block.position() + block.length(), last);
        }
        return text(*startOffset, *endOffset);
    }

    // From start to end, both kept within the document.
    QTextCursor spanning(int start, int end) const {
        const int last = characterCount();
        QTextCursor cursor(help->document());
        cursor.setPosition(std::clamp(start, 0, last));
        cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
        return cursor;
    }

    QPointer<QTextBrowser> help;
};

// The window: a frame with the page as its one child.
class HelpFrameAccessible final : public QAccessibleWidget {
  public:
    explicit HelpFrameAccessible(QTextBrowser* help)
        : QAccessibleWidget(help, QAccessible::Window),
          page(QAccessible::registerAccessibleInterface(new HelpPageAccessible(help))) {}
    ~HelpFrameAccessible() override { QAccessible::deleteAccessibleInterface(page); }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::accessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == QAccessible::accessibleInterface(page) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* inside = child(0);
        return inside->rect().contains(x, y) ? inside : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? child(0) : nullptr;
    }
    // The focus lies in the page, not on the frame.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }

  private:
    QAccessible::Id page;
};

QAccessibleInterface* helpFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("HelpWindow") && object && object->isWidgetType())
        return new HelpFrameAccessible(static_cast<QTextBrowser*>(object));
    return nullptr;
}

// Qt tells of the focus on the window; the reader is told of the page, after
// Qt, as the board tells of its dice. The page has no object of its own for
// Qt to tell of its caret and selection, so that is told here: a reader reads
// the line the arrows move to and the link Tab selects.
class PageEvents final : public QObject {
  public:
    explicit PageEvents(QTextBrowser& help) : QObject(&help), help(help) {
        help.installEventFilter(this);
        connect(&help, &QTextBrowser::cursorPositionChanged, this, &PageEvents::cursorMoved);
        connect(&help, &QTextBrowser::selectionChanged, this, &PageEvents::cursorMoved);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Tab moves to a link without a word of the cursor's signals.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)
            QMetaObject::invokeMethod(
                this, [this, focusIn = event->type() == QEvent::FocusIn] { after(focusIn); },
                Qt::QueuedConnection);
        return false;
    }

  private:
    // The page while it has the focus: a reader follows only the focused text.
    QAccessibleInterface* page() const {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&help);
        return frame ? frame->focusChild() : nullptr;
    }

    void after(bool focusIn) {
        QAccessibleInterface* focused = page();
        if (focusIn && focused) {
            QAccessibleEvent focus(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        cursorMoved();
    }

    // Tells of the caret and the selection where they changed since last told.
    void cursorMoved() {
        QAccessibleInterface* focused = page();
        if (!focused) return;
        const QTextCursor cursor = help.textCursor();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        if (start != selectionStart || end != selectionEnd) {
            QAccessibleTextSelectionEvent selected(focused, start, end);
            QAccessible::updateAccessibility(&selected);
        }
        if (cursor.position() != caret) {
            QAccessibleTextCursorEvent moved(focused, cursor.position());
            QAccessible::updateAccessibility(&moved);
        }
        caret = cursor.position();
        selectionStart = start;
        selectionEnd = end;
    }

    QTextBrowser& help;
    int caret = -1;
    int selectionStart = -1;
    int selectionEnd = -1;
};
} // namespace

void InstallHelpAccessibility(QTextBrowser& help) {
    static const bool installed = [] {
        QAccessible::installFactory(helpFactory);
        return true;
    }();
    (void)installed;
    new PageEvents(help);
}
