// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"

int FindWinner() {
    const GameState& game = Game;
    const Rules& rules = GameRules;
    int winner = -1;
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (game.PlayerKind[seat] == NoPlayer || game.Scores[seat] < rules.Goal) continue;
        if (winner == -1 || ScoreBeats(rules.Winner, game.Scores[seat], game.Scores[winner]))
            winner = seat;
    }
    return winner;
}

std::string WinnerMessage(std::int32_t rounds, const std::string& name) {
    return "...and the winner after " + std::to_string(rounds) + " turns is: " + name + " !";
}

void EndOfRoundCheck() {
    const int winner = FindWinner();
    if (winner == -1) return;
    CallHook(Hooks.ShowWarning, WinnerMessage(Game.RoundCounter, Game.PlayerNames[winner]));
    CallHook(Hooks.UpdateStatistics, winner);
    // Cleared after both hooks; from then on PauseInRunningGame returns false.
    Game.GameRunning = 0;
}
