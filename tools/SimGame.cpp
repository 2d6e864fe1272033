// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimGame.h"

#include "ComputerSeats.h"
#include "ComputerTurn.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "Random.h"
#include "StrategyTurn.h"

#include <algorithm>

namespace {
// Plays one seeded game from start to finish and returns what happened in it. PlayGame resets the
// global Hooks and Game, connects the hooks to a local record and watcher, and starts the game;
// the end state is copied as soon as StartGame returns. The watcher gets no direct word of throws
// or turns but infers them from the order of the drawing calls.
const std::array<std::string, SeatCount> DefaultNames{"Vodivaz", "Ruror", "Virivi", "Rivoz"};

// Watches the game through the drawing hooks. Only an accepted throw calls
// ScatterDice, and it ends with DrawDiceTable; only an accepted NextPlayer
// draws the score board, and it follows a throw of the seat it settles.
class GameWatcher {
  public:
    GameWatcher(GameRecord& record, bool keepTrace) : record(record), keepTrace(keepTrace) {}

    void DiceScattered() { throwPending = true; }

    void DiceTableDrawn() {
        if (!throwPending) return;
        const GameState& game = Game;
        // The throw stays pending while MustThrow is set and is recorded at the first drawing that
        // finds it 0.
        if (game.MustThrow != 0) return;
        throwPending = false;
        // Kept for ScoreBoardDrawn, which judges the turn by this seat and this score instead of
        // reading CurrentPlayer again.
        seatOnTurn = game.CurrentPlayer;
        scoreBeforeTurn = game.Scores[seatOnTurn];
        if (keepTrace) {
            ThrowSeen seen{seatOnTurn, game.DieFace, {}};
            std::ranges::copy(game.DieState, seen.states.begin());
            record.trace.emplace_back(seen);
        }
    }

    void ScoreBoardDrawn() {
        const GameState& game = Game;
        const std::int32_t score = game.Scores[seatOnTurn];
        // A turn that doesn't raise the score has failed: 3000 to 3350 scores 350, while 3000 to
        // 3000 or to 2500 fails and is traced as 0 points.
        const bool failed = score <= scoreBeforeTurn;
        ++record.turns;
        if (failed) ++record.failedTurns;
        if (keepTrace)
            record.trace.emplace_back(TurnSeen{seatOnTurn, failed ? 0 : score - scoreBeforeTurn,
                                               failed, score, game.MissesLeft[seatOnTurn]});
    }

  private:
    GameRecord& record;
    bool keepTrace;
    bool throwPending = false;
    int seatOnTurn = 0;
    std::int32_t scoreBeforeTurn = 0;
};

// The ComputerTurn hook for the given seats: the classic computer's own when no seat plays
// otherwise.
std::function<void()> computerTurnOf(const SeatPlayers& players) {
    if (std::ranges::all_of(players.plays, [](SeatPlay p) { return p == SeatPlay::Classic; }))
        return ComputerTurn;
    return [&players] {
        PlayComputerSeats([&players] {
            switch (players.plays[Game.CurrentPlayer]) {
            case SeatPlay::Classic:
                PlayClassicComputerTurn();
                break;
            case SeatPlay::Points:
                PlayStrategyTurn(nullptr);
                break;
            case SeatPlay::Expert:
                PlayStrategyTurn(players.table);
                break;
            case SeatPlay::Easy:
                PlayEasyTurn();
                break;
            }
        });
    };
}
} // namespace

GameRecord PlayGame(std::uint32_t seed, const SeatKinds& seats, bool keepTrace,
                    const SeatPlayers& players) {
    GameRecord record;
    record.seed = seed;
    GameWatcher watcher(record, keepTrace);

    Hooks = EngineHooks{};
    Hooks.ScatterDice = [&watcher] {
        ScatterDice(nullptr);
        watcher.DiceScattered();
    };
    Hooks.DrawDiceTable = [&watcher] { watcher.DiceTableDrawn(); };
    Hooks.DrawScoreBoard = [&watcher] { watcher.ScoreBoardDrawn(); };
    Hooks.ComputerTurn = computerTurnOf(players);
    Hooks.EndOfRoundCheck = EndOfRoundCheck;
    Hooks.UpdateStatistics = [&record](int winner) { record.winner = winner; };

    // A fresh state and a new seed before StartGame keep an earlier game on this thread from
    // influencing this one.
    Game = GameState{};
    SetStartPlaces();
    Game.Delay = 0;
    SeedRandom(seed);
    Game.PlayerNames = DefaultNames;
    Game.PlayerKind = seats;
    Game.GameRunning = 1;
    StartGame();

    record.rounds = Game.RoundCounter;
    record.scores = Game.Scores;
    record.misses = Game.MissesLeft;
    record.faces = Game.DieFace;
    record.x = Game.DieX;
    record.y = Game.DieY;
    record.draws = RandomDrawCount();
    // The hooks refer to the local record and watcher, so they must be cleared before those go out
    // of scope.
    Hooks = EngineHooks{};
    return record;
}
