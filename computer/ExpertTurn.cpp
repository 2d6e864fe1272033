// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpertTurn.h"

#include "ComputerTurn.h"
#include "GameState.h"
#include "Strategy.h"

namespace {
// Choose stores the whole advised move, so ThrowAgain answers from the same advice that picked the
// dice; Choose must therefore run first.
class ExpertPlay final : public ThrowPlay {
  public:
    explicit ExpertPlay(const WinTable* table) : table(table) {}
    void Choose() override {
        move = Advise(Game, table).move;
        // Only adds dice: one the move leaves out keeps its state.
        for (int i = 0; i < DiceCount; ++i)
            if (move.aside[i]) Game.DieState[i] = PutAside;
    }
    bool ThrowAgain() override { return move.throwAgain; }

  private:
    const WinTable* table;
    TurnMove move;
};
} // namespace

void ExpertComputerTurn(const WinTable* table) {
    ExpertPlay expert(table);
    PlayComputerSeats(expert);
}
