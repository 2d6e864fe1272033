// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrategyCommands.h"

#include "BoardChanges.h"
#include "ComputerSeats.h"
#include "EngineHooks.h"
#include "ExpertSetting.h"
#include "HintAdvice.h"
#include "HintBox.h"
#include "HintMarks.h"
#include "Strategy.h"
#include "StrategyTurn.h"
#include "TableSolve.h"

#include <QAction>
#include <QKeySequence>

namespace {
const QKeySequence HintShortcut(Qt::CTRL | Qt::Key_H);

bool humanOnTurn() {
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Human;
}

// The pointer's place and the computer's pause are no part of the board.
bool sameBoard(GameState a, const GameState& b) {
    a.MouseX = b.MouseX;
    a.MouseY = b.MouseY;
    a.Delay = b.Delay;
    return a == b;
}
} // namespace

StrategyCommands::StrategyCommands(QWidget* gameWindow, QWidget& boardArea, QAction& hintItem,
                                   QAction& expertItem)
    : QObject(gameWindow), board(boardArea), hint(hintItem), expert(expertItem),
      marks(new HintMarks(&boardArea)), box(new HintBox(gameWindow, boardArea)),
      solve(new TableSolve(this, SystemWinTablePath(), DefaultWinTablePath(DefaultRules))),
      classicTurn(Hooks.ComputerTurn) {
    hint.setShortcut(HintShortcut);
    expert.setCheckable(true);
    expert.setChecked(ReadExpertSetting());
    useTickedComputer();
    WatchBoardChanges([this] { boardChanged(); });
    boardChanged();
    connect(solve, &TableSolve::progressed, box,
            [this](int percent) { box->ShowSolveProgress(percent, solve->SolveNotes()); });
    connect(solve, &TableSolve::finished, this, &StrategyCommands::solveEnded);
    connect(box, &HintBox::cancelRequested, this, [this] {
        solveWanted = false;
        solve->Cancel();
    });
    connect(box, &HintBox::computeRequested, this, &StrategyCommands::startSolve);
}

void StrategyCommands::startSolve() {
    solveWanted = true;
    solve->Start();
}

void StrategyCommands::Hint1Click() {
    if (!humanOnTurn()) return;
    if (IsTwoSeatGame(Game) && solveWanted) solve->Start();
    showHint();
}

void StrategyCommands::ExpertComputer1Click() {
    WriteExpertSetting(expert.isChecked());
    useTickedComputer();
    if (expert.isChecked()) solveWanted = true;
    solveIfNeeded();
}

// The table serves two-seat games only, and a hint or an expert seat in one.
void StrategyCommands::solveIfNeeded() {
    if (solveWanted && Game.GameRunning == 1 && IsTwoSeatGame(Game) && expert.isChecked())
        solve->Start();
}

void StrategyCommands::useTickedComputer() {
    if (expert.isChecked())
        Hooks.ComputerTurn = [this] {
            PlayComputerSeats([table = solve->Table()] { PlayStrategyTurn(table); });
        };
    else
        Hooks.ComputerTurn = classicTurn;
}

void StrategyCommands::showHint() {
    const Hint advice = HintFor(Game, solve->Table(), solve->Running());
    hinted = Game;
    const char* button = advice.throwNext ? "Button1" : "Button2";
    marks->Show(advice.marked, *board.findChild<QWidget*>(button));
    box->ShowAdvice(QString::fromStdString(advice.text), QString::fromStdString(advice.spoken));
}

// Runs before each drawing of the board, in the middle of the commands.
void StrategyCommands::boardChanged() {
    hint.setEnabled(humanOnTurn());
    solveIfNeeded();
    if (hinted && !sameBoard(*hinted, Game)) {
        hinted.reset();
        marks->Hide();
        box->ClearAdvice();
    }
}

// Advice given while the table was missing is given again by the win policy.
void StrategyCommands::solveEnded(const QString& outcome) {
    box->EndSolveProgress(outcome, !solve->Table());
    if (hinted && solve->Table()) showHint();
}
