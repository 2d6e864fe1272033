#include "ComputerTurn.h"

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
void placeChosenDice() {
    for (int i = 0; i < DiceCount; ++i)
        if (Game.DieState[i] == PutAside) Game.AsideSlots[i] = i;
}

void playTurn(ThrowPlay& play) {
    bool throwAgain = true;
    WaitDelay();
    while (throwAgain) {
        ThrowDice();
        WaitDelay();
        play.Choose();
        placeChosenDice();
        ScoreAsideDice();
        CallHook(Hooks.DrawDiceTable);
        WaitDelay();
        throwAgain = play.ThrowAgain();
    }
    NextPlayer();
}

// The classic rules: the throw's combination, then 1s and 5s, and a decision
// from the points banked and the dice left.
class ClassicPlay final : public ThrowPlay {
  public:
    void Choose() override {
        banked = Game.TurnTotal;
        choice = ChooseDice();
    }
    bool ThrowAgain() override {
        return ::ThrowAgain({choice, banked, Game.TurnTotal + Game.SelectionPoints});
    }

  private:
    ThrowChoice choice;
    std::int32_t banked = 0;
};
} // namespace

void ComputerTurn() {
    ClassicPlay classic;
    PlayComputerSeats(classic);
}

void PlayComputerSeats(ThrowPlay& play) {
    if (turnInPlay) {
        nextTurnDue = true;
        return;
    }
    const TurnInPlay inPlay;
    nextTurnDue = computerOnTurn();
    while (nextTurnDue) {
        nextTurnDue = false;
        playTurn(play);
    }
}
