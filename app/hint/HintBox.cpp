// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintBox.h"

#include "HintBoxPlace.h"
#include "ReturnPresses.h"
#include "SpokenAdvice.h"
#include "TableGeometry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Everything the dice can cover, in the board's pixels, with the slot frames.
constexpr PixelRect TableAndSlots{0, 0, TableLeft + TableXRange + DieSize - 1, SlotFrame(0).bottom};
constexpr int TextWidth = 280;
// Advice is read, not glanced at: larger than the controls.
constexpr int AdvicePixels = 13;
const char* const NoAdvice =
    QT_TRANSLATE_NOOP("HintBox", "Choose Options, Hint for advice on the board as it is now.");
const char* const Computing = QT_TRANSLATE_NOOP("HintBox", "Computing the strategy table...");
const QKeySequence NextPane(Qt::Key_F6);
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
    progress = new QProgressBar(this);
    progress->setObjectName("HintSolveProgress");
    progress->setRange(0, 100);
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(advice);
    layout->addWidget(solveState);
    layout->addLayout(progressRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EndSolveProgress({}, false);
}

void HintBox::ShowAdvice(const QString& text, const QString& spoken) {
    advice->Say(text, spoken);
    showBeside();
    raise();
}

// First clear of the dice, later where the player left it; never taking the
// keyboard from the game.
void HintBox::showBeside() {
    if (!placed) {
        adjustSize();
        const QWidget& game = *parentWidget();
        const QRect dice(board.mapToGlobal(QPoint(0, 0)),
                         board.mapToGlobal(QPoint(TableAndSlots.right, TableAndSlots.bottom)));
        move(HintBoxPlace(frameSize(), game.screen()->availableGeometry(), game.frameGeometry(),
                          dice));
        placed = true;
    }
    show();
}

void HintBox::switchWindow() {
    if (QApplication::activeWindow() == this)
        parentWidget()->activateWindow();
    else if (isVisible()) {
        raise();
        activateWindow();
    }
}

void HintBox::escape() {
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
    cancel->show();
    compute->hide();
    showBeside();
}

void HintBox::EndSolveProgress(const QString& outcome, bool offerCompute) {
    solveState->setText(outcome);
    solveState->setVisible(!outcome.isEmpty());
    progress->hide();
    cancel->hide();
    compute->setVisible(offerCompute);
}
