// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceFairness.h"

#include <functional>

// Counts the faces of every die thrown in the game in progress and adds them
// to the dice record once the game ends with a winner or is abandoned: when a
// new game starts over it, or the watch ends with the window.
class DiceWatch {
  public:
    // Wraps the engine hooks installed by now; `changed` runs after each count
    // and each addition to the record.
    explicit DiceWatch(std::function<void()> changed);
    ~DiceWatch();
    DiceWatch(const DiceWatch&) = delete;
    DiceWatch& operator=(const DiceWatch&) = delete;

    // The game in progress, or the last one until another starts.
    const FaceTally& GameTally() const { return game; }

  private:
    void gameStarts();
    void diceThrown();
    void record();

    std::function<void()> changed;
    FaceTally game{};
    bool unrecorded = false; // the game's faces are not in the record yet
};
