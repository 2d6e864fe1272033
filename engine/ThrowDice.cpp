#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"

#include <algorithm>

namespace {
// The warning that refuses this throw, or nullptr when the throw may go ahead.
const std::string* refusalOfThrow() {
    if (Game.MustThrow == 1) return nullptr;
    if (std::ranges::all_of(Game.AsideSlots, [](std::int32_t die) { return die == EmptySlot; }))
        return &NoDiceAsideWarning;
    if (Game.SelectionPoints == 0) return &NoCountingDiceWarning;
    if (Game.AllAsideCount == 0) return &DeadDiceWarning;
    return nullptr;
}
} // namespace

void ThrowDice() {
    if (Game.GameRunning == 0) return;
    if (const std::string* warning = refusalOfThrow()) {
        CallHook(Hooks.ShowWarning, *warning);
        return;
    }
    Game.MustThrow = 0;
    if (AllDiceAside()) Game.DieState.fill(OnTable);
    Game.TurnTotal += Game.SelectionPoints;
    Game.SelectionPoints = 0;
    for (int i = 0; i < DiceCount; ++i) {
        Game.AsideSlots[i] = EmptySlot;
        if (Game.DieState[i] == OnTable)
            Game.DieFace[i] = NextRandom() % 6 + 1;
        else if (Game.DieState[i] == PutAside)
            Game.DieState[i] = KeptAside;
    }
    CallHook(Hooks.ScatterDice);
    CallHook(Hooks.DrawDiceTable);
}
