// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Coach.h"
#include "GameState.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class HintBox;
class QAction;
class QMenu;
class QWidget;

// Options, Coach: while ticked, each decision of a Human seat after a throw
// (Throw Dice with the dice it put aside, or Next Player) is weighed against
// the best one the moment the engine takes it, and the hint box says what it
// cost, without taking the keyboard; a screen reader hears it. At the end of
// a game with a winner, the box gives each Human seat's review.
class CoachCommands final : public QObject {
    Q_OBJECT

  public:
    // Adds the tick to the end of `options` and wraps the engine hooks
    // installed by now. `table` gives the win policy's table when there is one.
    // While `refused` says so, the tick is not changed.
    CoachCommands(QObject* parent, QMenu& options, HintBox& box,
                  std::function<const WinTable*()> table, std::function<bool()> refused);

    bool Ticked() const;
    void Coach1Click();
    // Throw Dice (throwAgain) or Next Player is about to run, by button, key
    // or screen reader: the decision is weighed now, and told once the engine
    // takes it.
    void AboutToDecide(bool throwAgain);

  signals:
    void ticked();

  private:
    void decided();
    void gameEnded();
    void gameStarts();

    QAction* tick;
    HintBox& box;
    std::function<const WinTable*()> table;
    std::function<bool()> refused;
    // The decision the pressed button makes, weighed before the engine takes it.
    struct Pending {
        GameState before;
        CoachedDecision decision;
    };
    std::optional<Pending> pending;
    std::vector<CoachedDecision> decisions; // of the game in progress
};
