#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"

#include <algorithm>

namespace {
void settleTurn() {
    const int seat = Game.CurrentPlayer;
    if (!IsSeat(seat)) return;
    const std::int32_t turnPoints = Game.SelectionPoints + Game.TurnTotal;
    if (Game.SelectionPoints > 0 && turnPoints >= MinimumTurnPoints) {
        Game.Scores[seat] += turnPoints;
        Game.MissesLeft[seat] = MissesBeforePenalty;
        return;
    }
    if (--Game.MissesLeft[seat] <= 0) {
        Game.MissesLeft[seat] = MissesBeforePenalty;
        Game.Scores[seat] = std::max(0, Game.Scores[seat] - PenaltyPoints);
    }
}

// Moves the turn to the next taken seat, closing the round when it passes seat 3.
void passTurn() {
    // At most one lap: a hook that emptied every seat cannot make this spin.
    for (int step = 0; step < SeatCount; ++step) {
        if (!IsSeat(++Game.CurrentPlayer)) {
            Game.CurrentPlayer = 0;
            ++Game.RoundCounter;
            CallHook(Hooks.EndOfRoundCheck);
        }
        if (Game.PlayerKind[Game.CurrentPlayer] != NoPlayer) return;
    }
}
} // namespace

void NextPlayer() {
    if (Game.GameRunning == 0) return;
    if (Game.MustThrow == 1) {
        CallHook(Hooks.ShowWarning, NoThrowWarning);
        return;
    }
    if (AllDiceAside()) {
        CallHook(Hooks.ShowWarning, AllAsideWarning);
        return;
    }
    settleTurn();
    Game.SelectionPoints = 0;
    Game.TurnTotal = 0;
    passTurn();
    CallHook(Hooks.DrawScoreBoard);
    Game.MustThrow = 1;
    Game.AsideSlots.fill(EmptySlot);
    Game.DieState.fill(OnTable);
    Game.SelectedDie = NoDie;
    CallHook(Hooks.DrawDiceTable);
    if (Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
        Game.PlayerKind[Game.CurrentPlayer] == Computer)
        CallHook(Hooks.ComputerTurn);
}
