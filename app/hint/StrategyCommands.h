// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <QObject>

#include <functional>
#include <optional>

class HintBox;
class HintMarks;
class QAction;
class QWidget;
class TableSolve;

// Options, Hint and Options, Expert Computer. The hint reads GameState and
// changes nothing in it; its marks and advice go with the next change of the
// board. Expert Computer swaps the computer's turn for the strategy's, and
// the classic turn back when it is unticked.
class StrategyCommands final : public QObject {
    Q_OBJECT

  public:
    // Takes the two menu items and wraps the engine hooks installed by now.
    // board holds the two buttons Button1 and Button2.
    StrategyCommands(QWidget* game, QWidget& board, QAction& hint, QAction& expert);

    void Hint1Click();
    void ExpertComputer1Click();

  private:
    void boardChanged();
    void showHint();
    void useTickedComputer();
    void solveEnded(const QString& outcome);
    void startSolve();
    void solveIfNeeded();

    QWidget& board;
    QAction& hint;
    QAction& expert;
    HintMarks* marks;
    HintBox* box;
    TableSolve* solve;
    std::function<void()> classicTurn;
    // Once cancelled, the table is computed again only when asked for.
    bool solveWanted = true;
    // The board the advice shown is for.
    std::optional<GameState> hinted;
};
