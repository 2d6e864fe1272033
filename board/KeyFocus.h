// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "TableGeometry.h"

#include <cstddef>
#include <vector>

// Something on the board the keyboard can act on: a die on the table or an
// aside slot.
struct FocusTarget {
    enum class Kind { Die, Slot };
    Kind kind = Kind::Slot;
    int index = 0;
    friend constexpr bool operator==(const FocusTarget&, const FocusTarget&) = default;
};

// The dice a click can reach on the table, in reading order (the table's
// rows as high as a die from the top, each from the left), then the five slots.
std::vector<FocusTarget> FocusOrder();

// The ring drawn around the focused target, outside its die square or slot
// frame: FocusMarkWidth pixels wide, FocusMarkGap pixels away, in dashes
// FocusMarkDash pixels long with the table showing between them.
constexpr int FocusMarkWidth = 2;
constexpr int FocusMarkGap = 2;
constexpr int FocusMarkDash = 4;
// A colour the board has nowhere else, more than 4:1 against the table's
// green; dashed and cyan, it is no hint's solid gold ring.
constexpr Rgb FocusMarkColour{0, 255, 255};
PixelRect FocusMarkArea(const FocusTarget& target);
// Round a focused button, beyond the hint's ring round it.
constexpr int ButtonFocusMarkGap = 6;
PixelRect ButtonFocusMarkArea(const PixelRect& button);

// The keyboard focus of the board. It stays on its target while that can be
// reached, so it follows a die across a throw; once the die has left the
// table, what now stands at its place in the order takes the focus.
class KeyFocus {
  public:
    FocusTarget Current();

    void First();
    void Last();
    // Moves on by one, round from the last target to the first and back.
    void Cycle(bool forward);
    // Moves on by one; false when there is nothing more that way.
    bool Step(bool forward);
    void SetSlot(int slot);

    // A left click on the target; a double click, which puts a die aside at
    // once and acts on a slot as one click.
    void Click();
    void DoubleClick();

  private:
    // Brings the focus up to date with the table and returns the order.
    std::vector<FocusTarget> follow();
    void act(void (*onDie)(int));
    void moveTo(std::size_t position, const std::vector<FocusTarget>& order);

    FocusTarget target;
    std::size_t position = 0;
};
