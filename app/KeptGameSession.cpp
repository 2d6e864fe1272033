// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameSession.h"

#include "BoardChanges.h"
#include "ComputerSeats.h"
#include "EngineHooks.h"
#include "Form1.h"
#include "HouseRulesCommand.h"
#include "KeptGameText.h"
#include "MessageBoxes.h"
#include "QuitKeys.h"
#include "StrategyCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {
const char* const ResumeQuestion =
    QT_TRANSLATE_NOOP("KeptGameSession", "Resume the interrupted game?");
const char* const UnreadableMessage = QT_TRANSLATE_NOOP(
    "KeptGameSession", "The interrupted game could not be read and was set aside.");
const char* const SaveAndQuitCaption = QT_TRANSLATE_NOOP("KeptGameSession", "Save and &Quit");

// While a box is open a command may be half done: the game is kept once it is over.
constexpr int RetryUnderBoxMs = 200;

static_assert(StrengthNames.size() == KeptStrengths);

std::int32_t keptStrength(ComputerStrength strength) {
    return static_cast<std::int32_t>(strength);
}

bool computerOnTurn() {
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Computer;
}
} // namespace

KeptGameSession::KeptGameSession(TForm1& mainWindow, StrategyCommands& strategyCommands)
    : window(mainWindow), strategy(strategyCommands) {
    if (!keeper.Keeps()) return;
    WatchBoardChanges([this] { changed(); });
    SeatTurnStarting = [this] {
        turnStart = TakeKeptGame(keptStrength(strategy.Strength()));
        changed();
    };
    // A game that ended is no longer kept before it is counted, so that a
    // break now cannot bring it back to be counted twice.
    Hooks.UpdateStatistics = [this, count = std::move(Hooks.UpdateStatistics)](int winner) {
        forget();
        CallHook(count, winner);
    };
    connect(&window, &TForm1::gameAbandoned, this, &KeptGameSession::forget);

    QMenu* gameMenu = window.findChild<QMenu*>("Game1");
    auto* saveAndQuit = new QAction(tr(SaveAndQuitCaption), gameMenu);
    saveAndQuit->setObjectName("SaveAndQuit1");
    saveAndQuit->setShortcut(SaveAndQuitKeys);
    gameMenu->insertAction(window.findChild<QAction*>("End1"), saveAndQuit);
    // Without the close question: the game is not lost.
    connect(saveAndQuit, &QAction::triggered, this, [this] {
        KeepAndStop();
        window.close();
    });
}

KeptGameSession::~KeptGameSession() {
    SeatTurnStarting = nullptr;
}

void KeptGameSession::OfferKeptGame() {
    const FoundGame found = keeper.Find();
    if (found.found == KeptGameFound::Unreadable) ShowWarningBox(&window, tr(UnreadableMessage));
    if (found.found != KeptGameFound::Game) return;
    if (AskYesNo(&window, tr(ResumeQuestion)))
        resume(found.game);
    else
        forget();
}

void KeptGameSession::resume(const KeptGame& kept) {
    RestoreKeptGame(kept);
    written = KeptGameText(kept);
    strategy.ChooseStrength(static_cast<ComputerStrength>(kept.strength));
    window.setWindowTitle(GameWindowTitle());
    CallHook(Hooks.RepaintBoard);
    // From the event loop, as a turn that comes after a human's.
    if (computerOnTurn()) QTimer::singleShot(0, this, [] { CallHook(Hooks.ComputerTurn); });
}

void KeptGameSession::KeepAndStop() {
    if (stopped) return;
    keepNow();
    stopped = true;
    Game.GameRunning = 0;
}

void KeptGameSession::changed() {
    if (pending || stopped) return;
    pending = true;
    QTimer::singleShot(0, this, &KeptGameSession::keepNow);
}

void KeptGameSession::keepNow() {
    pending = false;
    if (stopped) return;
    if (Game.GameRunning != 1) return forget();
    std::string text;
    if (computerOnTurn()) {
        if (!turnStart) return;
        text = KeptGameText(*turnStart);
    } else if (QApplication::activeModalWidget() != nullptr) {
        pending = true;
        QTimer::singleShot(RetryUnderBoxMs, this, &KeptGameSession::keepNow);
        return;
    } else {
        text = KeptGameText(TakeKeptGame(keptStrength(strategy.Strength())));
    }
    if (text != written && keeper.KeepText(text)) written = std::move(text);
}

void KeptGameSession::forget() {
    keeper.Forget();
    written.clear();
}
