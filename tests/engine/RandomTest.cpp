// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

// The exact values are pinned because other tests rely on the faces that a seed produces. Seed 0
// yields 0 first and must still move on to 346.
TEST(Random, KnownSequences) {
    struct Case {
        std::uint32_t seed;
        std::vector<std::int32_t> values;
    };
    const Case cases[] = {
        {0, {0, 346}},
        {1, {346, 13854878, 1621890440, 816282396}},
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        for (std::int32_t expected : c.values)
            EXPECT_EQ(NextRandom(), expected) << "seed " << c.seed;
    }
}

// The faces follow from the sequence above: 346 % 6 is 4, which makes a 5, and 816282396 % 6 is 0,
// which makes a 1.
TEST(Random, FacesFromSeedOne) {
    SeedRandom(1);
    for (int face : {5, 3, 3, 1})
        EXPECT_EQ(NextRandom() % 6 + 1, face);
}

TEST(Random, ValuesAreNonNegative31Bit) {
    SeedRandom(0xFFFFFFFFU);
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t value = NextRandom();
        // A negative value would make % 6 + 1 fall below 1, which is no face. ASSERT stops at the
        // first one instead of reporting thousands.
        ASSERT_GE(value, 0);
    }
}

// Seeding sets the count back to zero, which lets other tests prove how many numbers a single
// action drew.
TEST(Random, CountsDrawsSinceSeed) {
    SeedRandom(7);
    NextRandom();
    NextRandom();
    EXPECT_EQ(RandomDrawCount(), 2U);
    SeedRandom(7);
    EXPECT_EQ(RandomDrawCount(), 0U);
}
