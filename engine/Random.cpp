#include "Random.h"

namespace {
constexpr std::uint64_t Multiplier = 0x0000015A00004E35ULL; // 346 high, 20021 low
constexpr std::uint64_t Increment = 1;

thread_local std::uint64_t state = 0;
thread_local std::uint64_t draws = 0;
} // namespace

void SeedRandom(std::uint32_t seed) {
    state = seed;
    draws = 0;
}

std::int32_t NextRandom() {
    state = state * Multiplier + Increment;
    ++draws;
    return static_cast<std::int32_t>((state >> 32) & 0x7FFFFFFFU);
}

std::uint64_t RandomDrawCount() { return draws; }
