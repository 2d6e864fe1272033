// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyFocus.h"

#include "GameState.h"
#include "PointerInput.h"

#include <algorithm>
#include <utility>

namespace {
// What pointer input can reach on the table: no die before the turn's first throw.
bool reachableOnTable(int die) {
    return Game.DieState[die] == OnTable && Game.MustThrow == 0;
}

// The table read in rows as high as a die, each row from the left. A die
// leaving the table changes nothing in the order of the others.
std::vector<int> diceInReadingOrder() {
    std::vector<int> dice;
    for (int die = 0; die < DiceCount; ++die)
        if (reachableOnTable(die)) dice.push_back(die);
    std::ranges::stable_sort(dice, {}, [](int die) {
        return std::pair((Game.DieY[die] - TableTop) / DieSize, Game.DieX[die]);
    });
    return dice;
}

PixelRect grown(const PixelRect& area, int by) {
    return {area.left - by, area.top - by, area.right + by, area.bottom + by};
}
} // namespace

std::vector<FocusTarget> FocusOrder() {
    std::vector<FocusTarget> order;
    for (const int die : diceInReadingOrder())
        order.push_back({FocusTarget::Kind::Die, die});
    for (int slot = 0; slot < SlotCount; ++slot)
        order.push_back({FocusTarget::Kind::Slot, slot});
    return order;
}

PixelRect FocusMarkArea(const FocusTarget& target) {
    const PixelRect around = target.kind == FocusTarget::Kind::Die
                                 ? DieSquare(Game.DieX[target.index], Game.DieY[target.index])
                                 : SlotFrame(target.index);
    return grown(around, FocusMarkGap + FocusMarkWidth);
}

PixelRect ButtonFocusMarkArea(const PixelRect& button) {
    return grown(button, ButtonFocusMarkGap + FocusMarkWidth);
}

FocusTarget KeyFocus::Current() {
    follow();
    return target;
}

void KeyFocus::First() {
    moveTo(0, FocusOrder());
}

void KeyFocus::Last() {
    const std::vector<FocusTarget> order = FocusOrder();
    moveTo(order.size() - 1, order);
}

void KeyFocus::Cycle(bool forward) {
    const std::vector<FocusTarget> order = follow();
    moveTo((position + (forward ? 1 : order.size() - 1)) % order.size(), order);
}

bool KeyFocus::Step(bool forward) {
    const std::vector<FocusTarget> order = follow();
    if (forward ? position + 1 >= order.size() : position == 0) return false;
    moveTo(forward ? position + 1 : position - 1, order);
    return true;
}

void KeyFocus::SetSlot(int slot) {
    target = {FocusTarget::Kind::Slot, slot};
    Current();
}

void KeyFocus::Click() {
    act(ClickTableDie);
}

void KeyFocus::DoubleClick() {
    act(PutDieAside);
}

// A slot takes a double click as one click.
void KeyFocus::act(void (*onDie)(int)) {
    const FocusTarget on = Current();
    if (on.kind == FocusTarget::Kind::Die)
        onDie(on.index);
    else
        ClickSlot(on.index);
}

std::vector<FocusTarget> KeyFocus::follow() {
    std::vector<FocusTarget> order = FocusOrder();
    const auto found = std::ranges::find(order, target);
    moveTo(found != order.end() ? static_cast<std::size_t>(found - order.begin()) : position,
           order);
    return order;
}

void KeyFocus::moveTo(std::size_t to, const std::vector<FocusTarget>& order) {
    position = std::min(to, order.size() - 1);
    target = order[position];
}
