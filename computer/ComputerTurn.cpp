#include "ComputerTurn.h"

#include "ComputerDecision.h"
#include "ComputerSeats.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"

namespace {
// Each chosen die lies in the slot with its own number.
void placeChosenDice() {
    for (int i = 0; i < DiceCount; ++i)
        if (Game.DieState[i] == PutAside) Game.AsideSlots[i] = i;
}

} // namespace

bool PauseInRunningGame() {
    WaitDelay();
    return Game.GameRunning == 1;
}

void PlayClassicComputerTurn() {
    bool throwAgain = true;
    if (!PauseInRunningGame()) return;
    while (throwAgain) {
        ThrowDice();
        const std::int32_t banked = Game.TurnTotal;
        if (!PauseInRunningGame()) return;
        const ThrowChoice choice = ChooseDice();
        placeChosenDice();
        ScoreAsideDice();
        CallHook(Hooks.DrawDiceTable);
        if (!PauseInRunningGame()) return;
        throwAgain = ThrowAgain({choice, banked, Game.TurnTotal + Game.SelectionPoints});
    }
    NextPlayer();
}

void ComputerTurn() {
    PlayComputerSeats(PlayClassicComputerTurn);
}
