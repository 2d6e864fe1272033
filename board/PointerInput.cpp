// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PointerInput.h"

#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameState.h"

#include <algorithm>

// Turns clicks and key moves into changes of the shared Game record. A left press is tested
// against the table dice first and the slots second. A click on a table die only toggles the
// highlight; the slot click that follows moves that die. DieState and AsideSlots change together
// before the redraw.
void ClickTableDie(int die) {
    if (Game.MustThrow == 1) return;
    Game.SelectedDie = die == Game.SelectedDie ? NoDie : die;
    CallHook(Hooks.DrawDiceTable);
}

void ClickSlot(int slot) {
    if (Game.SelectedDie != NoDie) {
        if (Game.AsideSlots[slot] == EmptySlot) {
            if (!IsDie(Game.SelectedDie)) return;
            Game.AsideSlots[slot] = Game.SelectedDie;
            Game.DieState[Game.SelectedDie] = PutAside;
            Game.SelectedDie = NoDie;
            CallHook(Hooks.DrawDiceTable);
            return;
        }
        // An occupied slot drops the highlight and gives its die back, in one click.
        Game.SelectedDie = NoDie;
    }
    const std::int32_t die = Game.AsideSlots[slot];
    // With nothing selected, an empty slot ends here, since its -1 is no die, and nothing is
    // redrawn.
    if (!IsDie(die)) return;
    Game.DieState[die] = OnTable;
    Game.AsideSlots[slot] = EmptySlot;
    CallHook(Hooks.DrawDiceTable);
}

void PointerMoved(int x, int y) {
    Game.MouseX = x;
    Game.MouseY = y;
}

void PointerPressed(MouseButton button, int x, int y) {
    if (button == MouseButton::Right) {
        // Works from the position PointerMoved stored last, not from this press's x and y.
        PutAsideShortcut();
        return;
    }
    if (button != MouseButton::Left) return;
    const int die = TableDieAt(x, y);
    if (die != -1) {
        ClickTableDie(die);
        return;
    }
    const int slot = SlotAt(x, y);
    if (slot != -1) ClickSlot(slot);
}

void PutAsideShortcut() {
    PutDieAside(TableDieAt(Game.MouseX, Game.MouseY));
}

void PutDieAside(int die) {
    // IsDie comes first because it guards the DieState index; it also turns away the -1 for no die
    // under the pointer.
    if (!IsDie(die) || Game.DieState[die] != OnTable || Game.MustThrow == 1) return;
    const auto slot = std::ranges::find(Game.AsideSlots, EmptySlot);
    // Only PutAside dice occupy slots, so an OnTable die always finds one free.
    if (slot == Game.AsideSlots.end()) return;
    Game.SelectedDie = NoDie;
    *slot = die;
    Game.DieState[die] = PutAside;
    CallHook(Hooks.DrawDiceTable);
}
