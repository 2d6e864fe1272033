// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerStrength.h"
#include "GameState.h"

#include <QObject>

#include <functional>
#include <optional>

class CoachCommands;
class HintBox;
class HintMarks;
class QAction;
class QMenu;
class QWidget;
class TableSolve;

// Options, Hint and Options, Computer Strength. The hint reads GameState and
// changes nothing in it; its marks and advice go with the next change of the
// board. A strength other than Classic swaps the computer's turn for the
// easy one's or the strategy's, and Classic puts the classic turn back.
class StrategyCommands final : public QObject {
    Q_OBJECT

  public:
    // Takes the Hint item, adds Computer Strength and Coach to the end of `options` and
    // wraps the engine hooks installed by now. board holds the two buttons
    // Button1 and Button2. While `refused` says so, neither is changed.
    StrategyCommands(QWidget* game, QWidget& board, QAction& hint, QMenu& options,
                     std::function<bool()> refused);

    void Hint1Click();
    void ChooseStrength(ComputerStrength chosen);
    ComputerStrength Strength() const { return strength; }
    // Throw Dice (throwAgain) or Next Player is about to run.
    void AboutToDecide(bool throwAgain);

  private:
    void addStrengthMenu(QMenu& options);
    void showStrength();
    void boardChanged();
    void showHint();
    void useChosenComputer();
    void solveEnded(const QString& outcome);
    void startSolve();
    void solveIfNeeded();

    QWidget& board;
    QAction& hint;
    std::function<bool()> refused;
    ComputerStrength strength;
    std::array<QAction*, StrengthNames.size()> strengthItems{};
    HintMarks* marks;
    HintBox* box;
    TableSolve* solve;
    CoachCommands* coach = nullptr;
    std::function<void()> classicTurn;
    // Once cancelled, the table is computed again only when asked for.
    bool solveWanted = true;
    // The board the advice shown is for.
    std::optional<GameState> hinted;
};
