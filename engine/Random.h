#pragma once

#include <cstdint>

// The one pseudo-random generator: a 64-bit linear congruential generator whose
// high half, top bit cleared, is the value.
void SeedRandom(std::uint32_t seed);
std::int32_t NextRandom();

// How many values NextRandom has given since the last SeedRandom.
std::uint64_t RandomDrawCount();
