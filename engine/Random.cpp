// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

void SeedRandom(std::uint32_t seed) {
    RandomGenerator::state = seed;
    RandomGenerator::draws = 0;
}

std::uint64_t RandomDrawCount() {
    return RandomGenerator::draws;
}

std::uint64_t RandomStateNow() {
    return RandomGenerator::state;
}

void RestoreRandom(std::uint64_t state, std::uint64_t draws) {
    RandomGenerator::state = state;
    RandomGenerator::draws = draws;
}
