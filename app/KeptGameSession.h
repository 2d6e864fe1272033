// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameKeeper.h"

#include <QObject>

#include <optional>
#include <string>

class StrategyCommands;
class TForm1;

// Keeps the running game on disk while the program runs, so that it can be
// taken up again after any break. The game is written once the program is
// idle after a change of the board: after a human's command, or in the pause
// of a computer seat, whose game is kept as its turn began, so that the turn
// is played again from there. The kept game is removed when the game ends
// (before its statistics are counted, so that it is counted once) or is
// abandoned at the close question. Game > Save and Quit ends the program
// without that question, the game kept.
class KeptGameSession final : public QObject {
    Q_OBJECT

  public:
    // window: the main window, with its menu; strategy: its computer strength.
    // Adds Game > Save and Quit when this copy of the program keeps its game.
    KeptGameSession(TForm1& window, StrategyCommands& strategy);
    ~KeptGameSession() override;

    // At start: offers the kept game, or says that it could not be read.
    void OfferKeptGame();

    // Writes the game now and takes it out of play, kept: the program is about
    // to end. A computer seat pausing in its turn ends the turn there.
    void KeepAndStop();

  private:
    void changed();
    void keepNow();
    void resume(const KeptGame& kept);
    void forget();

    TForm1& window;
    StrategyCommands& strategy;
    GameKeeper keeper;
    // The game as the computer seat on turn began its turn.
    std::optional<KeptGame> turnStart;
    std::string written;
    bool pending = false;
    bool stopped = false;
};
