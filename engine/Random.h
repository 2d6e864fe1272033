#pragma once

#include <cstdint>

// The one pseudo-random generator: a 64-bit linear congruential generator whose
// high half, top bit cleared, is the value.
void SeedRandom(std::uint32_t seed);
std::int32_t NextRandom();

// NextRandom() % range, for a range above 0. The value is never negative, so
// the remainder is taken unsigned, which is cheaper than the signed one.
inline std::int32_t NextRandomBelow(std::int32_t range) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(NextRandom()) %
                                     static_cast<std::uint32_t>(range));
}

// How many values NextRandom has given since the last SeedRandom.
std::uint64_t RandomDrawCount();
