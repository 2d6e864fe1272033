// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The one pseudo-random generator: a 64-bit linear congruential generator whose
// high half, top bit cleared, is the value.
void SeedRandom(std::uint32_t seed);
inline std::int32_t NextRandom();

// NextRandom() % range, for a range above 0. The value is never negative, so
// the remainder is taken unsigned, which is cheaper than the signed one.
inline std::int32_t NextRandomBelow(std::int32_t range) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(NextRandom()) %
                                     static_cast<std::uint32_t>(range));
}

// How many values NextRandom has given since the last SeedRandom.
std::uint64_t RandomDrawCount();

// The generator's state, and setting it back with the draw count it had, so
// that a game kept on disk goes on drawing what it would have drawn.
std::uint64_t RandomStateNow();
void RestoreRandom(std::uint64_t state, std::uint64_t draws);

// The generator's state, each thread's own. It lives here rather than out of
// sight so that NextRandom is compiled into its callers: the scatter and the
// computer draw several times for every throw.
namespace RandomGenerator {
constexpr std::uint64_t Multiplier = 0x0000015A00004E35ULL; // 346 high, 20021 low
constexpr std::uint64_t Increment = 1;

inline thread_local std::uint64_t state = 0;
inline thread_local std::uint64_t draws = 0;
} // namespace RandomGenerator

inline std::int32_t NextRandom() {
    using namespace RandomGenerator;
    state = state * Multiplier + Increment;
    ++draws;
    return static_cast<std::int32_t>((state >> 32) & 0x7FFFFFFFU);
}
