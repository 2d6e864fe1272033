// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrategyCommands.h"

#include "BoardChanges.h"
#include "CoachCommands.h"
#include "ComputerSeats.h"
#include "EngineHooks.h"
#include "HintAdvice.h"
#include "HintBox.h"
#include "HintMarks.h"
#include "Strategy.h"
#include "StrategyTurn.h"
#include "StrengthFigures.h"
#include "TableSolve.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {
// Gives a human player a hint on request and swaps the computer's turn between the classic one and
// the strategy's. Both use the table from one job that runs beside the game. Before each drawing,
// boardChanged starts that job if it is needed and takes away advice that no longer fits; when the
// job ends, solveEnded may renew the advice.
const QKeySequence HintShortcut(Qt::CTRL | Qt::Key_H);

struct StrengthItem {
    const char* name;
    const char* caption; // %1 is its share of wins against Classic, in whole per cent
};
// In the order of StrengthNames.
constexpr std::array<StrengthItem, StrengthNames.size()> StrengthItems{{
    {"EasyComputer1", QT_TRANSLATE_NOOP("StrategyCommands", "&Easy (wins %1 % against Classic)")},
    {"ClassicComputer1",
     QT_TRANSLATE_NOOP("StrategyCommands", "&Classic (wins %1 % against Classic)")},
    {"StrongComputer1",
     QT_TRANSLATE_NOOP("StrategyCommands", "&Strong (wins %1 % against Classic)")},
    {"ExpertComputer1",
     QT_TRANSLATE_NOOP("StrategyCommands", "E&xpert (wins %1 % against Classic)")},
}};

int wholePerCent(const StrengthFigure& figure) {
    const double share = static_cast<double>(figure.winsFirst + figure.winsSecond) /
                         static_cast<double>(figure.games);
    return static_cast<int>(std::lround(100 * share));
}

int takenSeats() {
    return static_cast<int>(
        std::ranges::count_if(Game.PlayerKind, [](SeatKind kind) { return kind != NoPlayer; }));
}

bool humanOnTurn() {
    // IsSeat is tested before the look-up, so PlayerKind is not indexed with a CurrentPlayer that
    // is no seat.
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Human;
}

// The pointer's place and the computer's pause are no part of the board.
bool sameBoard(GameState a, const GameState& b) {
    // The first state is a copy, so evening out these fields leaves the caller's state alone.
    a.MouseX = b.MouseX;
    a.MouseY = b.MouseY;
    a.Delay = b.Delay;
    return a == b;
}
} // namespace

StrategyCommands::StrategyCommands(QWidget* gameWindow, QWidget& boardArea, QAction& hintItem,
                                   QMenu& options, std::function<bool()> refusedNow)
    : QObject(gameWindow), board(boardArea), hint(hintItem), refused(std::move(refusedNow)),
      strength(ReadStrengthSetting()), marks(new HintMarks(&boardArea)),
      box(new HintBox(gameWindow, boardArea)),
      solve(new TableSolve(this, SystemWinTablePath(), DefaultWinTablePath(DefaultRules))),
      classicTurn(Hooks.ComputerTurn) {
    hint.setShortcut(HintShortcut);
    addStrengthMenu(options);
    useChosenComputer();
    WatchBoardChanges([this] { boardChanged(); });
    coach = new CoachCommands(
        this, options, *box, [this] { return solve->Table(); }, refused);
    connect(coach, &CoachCommands::ticked, this, [this] {
        solveWanted = true;
        solveIfNeeded();
    });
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
    solve->Start(GameRules);
}

void StrategyCommands::Hint1Click() {
    if (!humanOnTurn()) return;
    if (IsTwoSeatGame(Game) && solveWanted) solve->Start(GameRules);
    showHint();
}

void StrategyCommands::AboutToDecide(bool throwAgain) {
    coach->AboutToDecide(throwAgain);
}

void StrategyCommands::addStrengthMenu(QMenu& options) {
    QMenu* menu = options.addMenu(tr("&Computer Strength"));
    menu->setObjectName("ComputerStrength1");
    menu->menuAction()->setObjectName("ComputerStrength1");
    auto* group = new QActionGroup(menu);
    for (std::size_t i = 0; i < StrengthItems.size(); ++i) {
        const ComputerStrength shown = StrengthNames[i].strength;
        const auto figure = std::ranges::find(StrengthFigures, shown, &StrengthFigure::strength);
        QAction* item = menu->addAction(tr(StrengthItems[i].caption).arg(wholePerCent(*figure)));
        item->setObjectName(StrengthItems[i].name);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, shown] { ChooseStrength(shown); });
        strengthItems[i] = item;
    }
    showStrength();
}

void StrategyCommands::showStrength() {
    for (std::size_t i = 0; i < StrengthNames.size(); ++i)
        strengthItems[i]->setChecked(StrengthNames[i].strength == strength);
}

void StrategyCommands::ChooseStrength(ComputerStrength chosen) {
    if (refused()) {
        showStrength();
        return;
    }
    strength = chosen;
    showStrength();
    WriteStrengthSetting(strength);
    useChosenComputer();
    if (strength == ComputerStrength::Expert) solveWanted = true;
    solveIfNeeded();
}

// The table serves a hint or the coach in a two-seat game, and expert seats in
// a game of two seats or more.
void StrategyCommands::solveIfNeeded() {
    const bool expert = strength == ComputerStrength::Expert && takenSeats() >= 2;
    const bool coached = coach && coach->Ticked() && IsTwoSeatGame(Game);
    if (solveWanted && Game.GameRunning == 1 && (expert || coached)) solve->Start(GameRules);
}

void StrategyCommands::useChosenComputer() {
    switch (strength) {
    case ComputerStrength::Easy:
        Hooks.ComputerTurn = [] { PlayComputerSeats(PlayEasyTurn); };
        break;
    case ComputerStrength::Classic:
        Hooks.ComputerTurn = classicTurn;
        break;
    case ComputerStrength::Strong:
        Hooks.ComputerTurn = [] { PlayComputerSeats([] { PlayStrategyTurn(nullptr); }); };
        break;
    case ComputerStrength::Expert:
        Hooks.ComputerTurn = [this] {
            PlayComputerSeats([table = solve->SharedTable()] { PlayStrategyTurn(table.get()); });
        };
        break;
    }
}

void StrategyCommands::showHint() {
    const Hint advice = HintFor(Game, solve->Table(), solve->Running());
    // boardChanged compares this copy with Game to tell when the advice is out of date.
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
