// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBox.h"

#include "FittingScroll.h"
#include "HintBoxPlace.h"
#include "HintBoxSurroundings.h"
#include "Notification.h"
#include "ReturnPresses.h"
#include "ScreenPlace.h"
#include "SpokenAdvice.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int TextWidth = 280;
// Round the texts of a box laid out to a place smaller than itself.
constexpr int FittedMargin = 4;
// Advice is read, not glanced at: larger than the controls.
constexpr int AdvicePixels = 13;
const char* const NoAdvice =
    QT_TRANSLATE_NOOP("HintBox", "Choose Options, Hint for advice on the board as it is now.");
const char* const Computing = QT_TRANSLATE_NOOP("HintBox", "Computing the strategy table...");
const char* const SolvedPart = QT_TRANSLATE_NOOP("HintBox", "Strategy table: %1 % computed.");
// How far the computation gets before a screen reader hears of it again.
constexpr int SpokenStep = 25;
const QKeySequence NextPane(Qt::Key_F6);

// The computation's bar for a screen reader: a text that says what it counts,
// told in steps by the box. As a progress bar it would be read out as a bare
// percentage at every change a screen reader takes up.
class SolveProgressAccessible final : public QAccessibleWidget {
  public:
    explicit SolveProgressAccessible(QWidget* bar)
        : QAccessibleWidget(bar, QAccessible::StaticText) {}
};

QAccessibleInterface* progressFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QProgressBar") && object &&
        object->objectName() == QLatin1String("HintSolveProgress"))
        return new SolveProgressAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
const QKeySequence PreviousPane(Qt::SHIFT | Qt::Key_F6);
} // namespace

HintBox::HintBox(QWidget* game, const QWidget& board) : QWidget(game, Qt::Tool), board(board) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("HintBox");
    setWindowTitle(tr("Hint"));

    advice = new SpokenAdvice(tr(NoAdvice), this);
    advice->setObjectName("HintAdvice");
    advice->setWordWrap(true);
    advice->setFixedWidth(TextWidth);
    advice->setTextFormat(Qt::PlainText);
    QFont text = advice->font();
    text.setPixelSize(AdvicePixels);
    advice->setFont(text);

    solveState = new QLabel(tr(Computing), this);
    solveState->setObjectName("HintSolveState");
    solveState->setWordWrap(true);
    solveState->setFixedWidth(TextWidth);
    static const bool installed = [] {
        QAccessible::installFactory(progressFactory);
        return true;
    }();
    (void)installed;
    progress = new QProgressBar(this);
    progress->setObjectName("HintSolveProgress");
    progress->setRange(0, 100);
    // Qt's own "%p%", written as the language writes a percentage.
    progress->setFormat(tr("%p%"));
    progressNotice = new SpokenNotice(*this);
    cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("HintSolveCancel");
    connect(cancel, &QPushButton::clicked, this, &HintBox::cancelRequested);
    compute = new QPushButton(tr("Compute &Table"), this);
    compute->setObjectName("HintSolveStart");
    connect(compute, &QPushButton::clicked, this, &HintBox::computeRequested);
    ReturnPresses(*cancel);
    ReturnPresses(*compute);
    // The game's shortcuts work in a tool window too: one for both ways.
    for (const QKeySequence& pane : {NextPane, PreviousPane})
        connect(new QShortcut(pane, game), &QShortcut::activated, this, &HintBox::switchWindow);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &HintBox::escape);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(cancel);
    progressRow->addWidget(compute);
    // The box's contents scroll only where the box must be smaller than they
    // are; elsewhere the scroll area is exactly their size and shows nothing
    // of itself. They keep the margins of a window.
    auto* outer = new QVBoxLayout(this);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    windowMargins = outer->contentsMargins();
    layout->setContentsMargins(windowMargins);
    outer->setContentsMargins({});
    layout->addWidget(advice);
    layout->addWidget(solveState);
    layout->addLayout(progressRow);
    scroll = new FittingScroll(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The keyboard goes to the buttons, as before; the area follows them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    EndSolveProgress({}, false);
}

void HintBox::ShowAdvice(const QString& text, const QString& spoken) {
    // The text goes in before the box is shown, so that a first placing measures the box with this
    // advice in it.
    advice->Say(text, spoken);
    showBeside();
    raise();
}

// First clear of the dice, later where the player left it; never taking the
// keyboard from the game. Where the program put it, it moves once it would
// cover what it must not: a new game may seat more players.
void HintBox::showBeside() {
    if (!placedAt) {
        adjustSize();
        placeClear();
    } else if (pos() == *placedAt && !KeepsClear(QRect(pos(), FrameSize(*this, parentWidget())),
                                                 HintBoxSurroundingsOf(*parentWidget(), board))) {
        placeClear();
    }
    show();
}

void HintBox::switchWindow() {
    if (QApplication::activeWindow() == this)
        parentWidget()->activateWindow();
    else if (isVisible()) {
        // Reached only for a visible box: the key does not open a hidden one.
        raise();
        activateWindow();
    }
}

void HintBox::placeClear() {
    const QWidget& game = *parentWidget();
    PlaceWindow(
        *this,
        [this, &game](QSize frame) {
            const QSize decoration = frame - size();
            fitTo(std::nullopt);
            const QRect at = HintBoxFrame(scroll->widget()->sizeHint() + decoration,
                                          leastHeight() + decoration.height(),
                                          HintBoxSurroundingsOf(game, board));
            const QSize client = at.size() - decoration;
            placedAt = at.topLeft();
            if (client != scroll->widget()->sizeHint()) {
                fitTo(client);
                // A room is counted with the frame's slack each side, the
                // frame itself goes inside it: the room's edges touch what
                // must stay clear.
                *placedAt += game.frameGeometry().topLeft() - FrameGeometry(game).topLeft();
            }
            return *placedAt;
        },
        &game);
}

// Room for a line of the advice, with the margins of a fitted box.
int HintBox::leastHeight() const {
    return 2 * FittedMargin + advice->fontMetrics().lineSpacing();
}

// The texts as wide as the box leaves them beside a scroll bar, with narrow
// margins, or as wide as they are by themselves with a window's margins.
void HintBox::fitTo(std::optional<QSize> client) {
    int width = TextWidth;
    QMargins margins = windowMargins;
    if (client) {
        margins = QMargins(FittedMargin, FittedMargin, FittedMargin, FittedMargin);
        width = client->width() - margins.left() - margins.right() -
                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    }
    scroll->widget()->layout()->setContentsMargins(margins);
    advice->setFixedWidth(width);
    solveState->setFixedWidth(width);
    scroll->Fit(client);
    // Fitted, the new size at once: the window manager is to be told where
    // the frame of that size goes.
    if (client) {
        const QScopedValueRollback fitting(placing, true);
        layout()->activate();
    }
}

// Grown or shrunk, the box is placed afresh where the program had put it, and
// kept on the screen where the player did.
void HintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!isVisible() || !placedAt || placing) return;
    if (pos() == *placedAt)
        placeClear();
    else
        MoveOnScreen(*this, pos());
}

void HintBox::escape() {
    // The button is visible just while a computation is shown, so this also tells which meaning
    // Escape has. click() takes the same path as the mouse, ending in cancelRequested.
    if (cancel->isVisible())
        cancel->click();
    else
        parentWidget()->activateWindow();
}

void HintBox::ClearAdvice() {
    advice->SetQuietly(tr(NoAdvice));
}

void HintBox::ShowSolveProgress(int percent, const QString& why) {
    solveState->setText(why.isEmpty() ? tr(Computing) : tr(Computing) + " (" + why + ")");
    solveState->show();
    progress->setValue(percent);
    progress->show();
    const int step = percent / SpokenStep;
    if (step != spokenStep) {
        spokenStep = step;
        const QString said = tr(SolvedPart).arg(step * SpokenStep);
        progress->setAccessibleName(said);
        progressNotice->Say(said);
    }
    cancel->show();
    compute->hide();
    showBeside();
}

void HintBox::EndSolveProgress(const QString& outcome, bool offerCompute) {
    spokenStep = -1;
    solveState->setText(outcome);
    solveState->setVisible(!outcome.isEmpty());
    progress->hide();
    cancel->hide();
    compute->setVisible(offerCompute);
}
