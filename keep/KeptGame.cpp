// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGame.h"

#include "Random.h"

KeptGame TakeKeptGame(std::int32_t strength) {
    return {Game, GameRules, strength, RandomStateNow(), RandomDrawCount()};
}

void RestoreKeptGame(const KeptGame& kept) {
    GameState& game = Game;
    const GameState now = game;
    game = kept.game;
    game.Delay = now.Delay;
    game.MouseX = now.MouseX;
    game.MouseY = now.MouseY;
    GameRules = kept.rules;
    RestoreRandom(kept.randomState, kept.randomDraws);
}
