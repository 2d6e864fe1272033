// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachCommands.h"

#include "CoachWords.h"
#include "EngineHooks.h"
#include "HintBox.h"
#include "SettingsFile.h"

#include <QAction>
#include <QMenu>

#include <string>

namespace {
constexpr int NumberCapacity = 10;

bool humanDecides() {
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Human && Game.MustThrow == 0;
}

TurnMove decision(bool throwAgain) {
    TurnMove move;
    for (int die = 0; die < DiceCount; ++die)
        move.aside[die] = Game.DieState[die] == PutAside;
    move.throwAgain = throwAgain;
    return move;
}

} // namespace

CoachCommands::CoachCommands(QObject* parent, QMenu& options, HintBox& hintBox,
                             std::function<const WinTable*()> winTable,
                             std::function<bool()> refusedNow)
    : QObject(parent), tick(options.addAction(tr("C&oach"))), box(hintBox),
      table(std::move(winTable)), refused(std::move(refusedNow)) {
    tick->setObjectName("Coach1");
    tick->setCheckable(true);
    tick->setChecked(ReadSettingNumber("Game", "Coach", "0", NumberCapacity) == 1);
    connect(tick, &QAction::triggered, this, &CoachCommands::Coach1Click);
    // Only a taken throw scatters the dice and only a taken Next Player draws the
    // score board; a Next Player that ends the game reaches the statistics first.
    RunAfterHook(Hooks.ScatterDice, [this] { decided(); });
    RunAfterHook(Hooks.DrawScoreBoard, [this] { decided(); });
    RunAfterHook(Hooks.UpdateStatistics, [this] { gameEnded(); });
    RunAfterHook(Hooks.RepaintBoard, [this] { gameStarts(); });
}

bool CoachCommands::Ticked() const {
    return tick->isChecked();
}

void CoachCommands::Coach1Click() {
    if (refused()) {
        tick->setChecked(!tick->isChecked());
        return;
    }
    WriteSetting("Game", "Coach", std::to_string(Ticked() ? 1 : 0));
    emit ticked();
}

void CoachCommands::AboutToDecide(bool throwAgain) {
    pending.reset();
    if (!Ticked() || !humanDecides()) return;
    const TurnMove made = decision(throwAgain);
    if (!IsLegalMove(Game, made)) return; // the engine refuses it: no decision
    pending = Pending{
        Game,
        {Game.CurrentPlayer, Game.RoundCounter, CostOfDecision(Game, GameRules, made, table())}};
}

void CoachCommands::decided() {
    if (!pending) return;
    const Pending done = std::move(*pending);
    pending.reset();
    decisions.push_back(done.decision);
    const DecisionCost& cost = done.decision.cost;
    box.ShowAdvice(DecisionWords(done.before, cost, false), DecisionWords(done.before, cost, true));
}

void CoachCommands::gameEnded() {
    decided();
    QStringList reviews;
    for (int seat = 0; seat < SeatCount; ++seat)
        if (Game.PlayerKind[seat] == Human && Ticked())
            reviews << ReviewWords(QString::fromStdString(Game.PlayerNames[seat]),
                                   ReviewOf(decisions, seat));
    if (!reviews.isEmpty()) box.ShowAdvice(reviews.join("\n"), reviews.join("\n"));
}

void CoachCommands::gameStarts() {
    pending.reset();
    decisions.clear();
}
