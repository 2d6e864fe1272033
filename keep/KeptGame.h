// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "Rules.h"

#include <cstdint>

// Everything a running game needs to go on after the program ends: the board,
// the rules it is played by, the computer's strength and the random
// generator, so that it draws on exactly as it would have without the break.
struct KeptGame {
    GameState game;
    Rules rules;
    // The computer's strength as the program counts its strengths, 0 to
    // KeptStrengths - 1.
    std::int32_t strength = 0;
    std::uint64_t randomState = 0;
    std::uint64_t randomDraws = 0;

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

constexpr std::int32_t KeptStrengths = 4;

// This thread's game as it stands now.
KeptGame TakeKeptGame(std::int32_t strength);

// Puts a kept game back in place of this thread's game. The computer's pause
// and the pointer's place are the program's as it runs now, not the game's.
void RestoreKeptGame(const KeptGame& kept);
