#include "ComputerTurn.h"

#include "BranchFree.h"
#include "ComputerDecision.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"

namespace {
thread_local bool turnInPlay = false;
thread_local bool nextTurnDue = false;

class TurnInPlay {
  public:
    TurnInPlay() { turnInPlay = true; }
    ~TurnInPlay() {
        turnInPlay = false;
        nextTurnDue = false;
    }
    TurnInPlay(const TurnInPlay&) = delete;
    TurnInPlay& operator=(const TurnInPlay&) = delete;
};

// Also keeps a stray call, with no game or no computer on turn, from playing.
bool computerOnTurn() {
    return Game.GameRunning == 1 && IsSeat(Game.CurrentPlayer) &&
           Game.PlayerKind[Game.CurrentPlayer] == Computer;
}

// Each chosen die lies in the slot with its own number.
void placeChosenDice(GameState& game) {
    for (int i = 0; i < DiceCount; ++i)
        game.AsideSlots[i] = PickWithoutBranch(game.DieState[i] == PutAside, i, game.AsideSlots[i]);
}

// False when the game was dropped during the pause: the turn then ends on
// the spot, without another throw and without its closing NextPlayer.
bool pauseInRunningGame(const GameState& game) {
    WaitDelay();
    return game.GameRunning == 1;
}

void playTurn() {
    GameState& game = Game;
    const EngineHooks& hooks = Hooks;
    bool throwAgain = true;
    if (!pauseInRunningGame(game)) return;
    while (throwAgain) {
        ThrowDice();
        const std::int32_t banked = game.TurnTotal;
        if (!pauseInRunningGame(game)) return;
        const ThrowChoice choice = ChooseDice();
        placeChosenDice(game);
        ScoreAsideDice();
        CallHook(hooks.DrawDiceTable);
        if (!pauseInRunningGame(game)) return;
        throwAgain = ThrowAgain({choice, banked, game.TurnTotal + game.SelectionPoints});
    }
    NextPlayer();
}
} // namespace

void ComputerTurn() {
    if (turnInPlay) {
        nextTurnDue = true;
        return;
    }
    const TurnInPlay inPlay;
    nextTurnDue = computerOnTurn();
    while (nextTurnDue) {
        nextTurnDue = false;
        playTurn();
    }
}
