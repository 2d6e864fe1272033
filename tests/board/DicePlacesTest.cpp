// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DicePlaces.h"
#include "BoardColours.h"
#include "GameState.h"
#include "Random.h"
#include "RecordingCanvas.h"
#include "TableGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {
// Checks where dice are placed and which die or slot a point hits. The scatter is compared with a
// second implementation that reads the same seeded random sequence, so places, rejected candidates
// and the number of values drawn all have to agree. Other tests check the limits of the table, the
// squares erased through a recording canvas, and the edges of the hit areas. Game and the random
// generator are global, so the fixture resets the former and the scatter tests seed the latter
// before they use it.
class DicePlacesTest : public testing::Test {
  protected:
    void SetUp() override {
        Game = GameState{};
        SetStartPlaces();
    }
};

// States the distance rule separately from PlacesClash, so that the two can disagree. Sixty pixels
// in one direction are enough: from (200, 100), the place (260, 100) is apart, while (259, 159) is
// not.
bool apart(Place a, Place b) {
    return std::abs(a.x - b.x) >= 60 || std::abs(a.y - b.y) >= 60;
}

struct Offset {
    int dx;
    int dy;
    bool clash;
};
} // namespace

TEST(PlacesClashTest, ClashOnlyWhenCloserThanSixtyBothWays) {
    const Place earlier{200, 100};
    const std::vector<Offset> offsets{
        {0, 0, true},     {60, 0, false},    {59, 0, true},     {-59, 0, true},
        {-60, 0, false},  {0, 60, false},    {0, 59, true},     {0, -59, true},
        {0, -60, false},  {59, 59, true},    {59, 60, false},   {60, 59, false},
        {-59, -59, true}, {-59, -60, false}, {-60, -59, false}, {59, -59, true},
    };
    for (const Offset& o : offsets) {
        const Place candidate{earlier.x + o.dx, earlier.y + o.dy};
        EXPECT_EQ(PlacesClash(earlier, candidate), o.clash) << o.dx << "," << o.dy;
        // The rule has to be symmetric, so swapping the two places must give the same answer.
        EXPECT_EQ(PlacesClash(candidate, earlier), o.clash) << "reversed " << o.dx << "," << o.dy;
    }
}

TEST_F(DicePlacesTest, StartPlacesAreApart) {
    for (int i = 0; i < DiceCount; ++i)
        for (int j = i + 1; j < DiceCount; ++j)
            EXPECT_TRUE(apart(StartPlaces[i], StartPlaces[j])) << i << " and " << j;
    // Shows that SetStartPlaces, run by SetUp, really stored the places in Game, whereas the loop
    // above reads only the StartPlaces table.
    EXPECT_EQ(Game.DieX[3], 220);
    EXPECT_EQ(Game.DieY[3], 95);
}

// Reads the generator as the scatter must: x before y, die by die, and a
// candidate that comes too close to an earlier die is dropped with both values.
// Counts the candidates that stood exactly at the 59/60 boundary.
struct ExpectedScatter {
    // Filled in order; while die k is being placed, only the entries below k are read.
    std::array<Place, DiceCount> places;
    int rejectedAt59 = 0;
    int acceptedAt60 = 0;
};

// Leaves the generator just behind the last accepted candidate. The caller relies on this when it
// draws the next value to compare the number of draws.
ExpectedScatter expectedScatter(std::uint32_t seed) {
    SeedRandom(seed);
    ExpectedScatter result;
    for (int k = 0; k < DiceCount; ++k) {
        for (;;) {
            // Two statements fix the order of the draws. The ranges are 10 to 429 for x and 10 to
            // 219 for y.
            const int x = NextRandom() % 420 + 10;
            const int y = NextRandom() % 210 + 10;
            const Place candidate{x, y};
            // Two places clash when the larger of their distances is 59 or less.
            bool taken = true;
            // Stays true only if each clash is at exactly 59. A candidate 59 from one die and 30
            // from another is not counted, because it would be rejected even with a slightly
            // smaller limit.
            bool onlyJustClashing = true;
            bool justApart = false;
            // For die 0 this loop does not run, so its first candidate is taken.
            for (int j = 0; j < k; ++j) {
                // The larger of the two distances decides: 59 across and 12 down gives 59 and
                // clashes, 60 across and 12 down gives 60 and does not.
                const int distance = std::max(std::abs(candidate.x - result.places[j].x),
                                              std::abs(candidate.y - result.places[j].y));
                if (!apart(candidate, result.places[j])) {
                    taken = false;
                    onlyJustClashing = onlyJustClashing && distance == 59;
                }
                justApart = justApart || distance == 60;
            }
            if (!taken) {
                result.rejectedAt59 += onlyJustClashing;
                // Both values of the rejected candidate are used up; the next try draws a new x as
                // well as a new y.
                continue;
            }
            result.acceptedAt60 += justApart;
            result.places[k] = candidate;
            break;
        }
    }
    return result;
}

TEST_F(DicePlacesTest, ScatterTakesTheFirstCandidateApartFromTheEarlierDice) {
    int rejectedAt59 = 0;
    int acceptedAt60 = 0;
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        const ExpectedScatter expected = expectedScatter(seed);
        // Drawn before reseeding, while the generator still stands where the expected scatter left
        // it.
        const std::int32_t valueAfter = NextRandom();
        rejectedAt59 += expected.rejectedAt59;
        acceptedAt60 += expected.acceptedAt60;

        // Dice in any state take part, and die 0 is never rejected.
        Game.DieState = {OnTable, PutAside, KeptAside, NotThrown, OnTable};
        // The same seed again, so that ScatterDice reads the very sequence the expected places
        // came from.
        SeedRandom(seed);
        ScatterDice(nullptr);
        for (int i = 0; i < DiceCount; ++i) {
            ASSERT_EQ(Game.DieX[i], expected.places[i].x) << "seed " << seed << " die " << i;
            ASSERT_EQ(Game.DieY[i], expected.places[i].y) << "seed " << seed << " die " << i;
        }
        ASSERT_EQ(NextRandom(), valueAfter) << "seed " << seed << ": no value drawn too many";
    }
    // The seeds must have put the clash boundary to the test both ways.
    EXPECT_GT(rejectedAt59, 0);
    EXPECT_GT(acceptedAt60, 0);
}

TEST_F(DicePlacesTest, ScatteredPlacesLieOnTheTableAndApart) {
    SeedRandom(20261222);
    for (int round = 0; round < 2000; ++round) {
        ScatterDice(nullptr);
        for (int i = 0; i < DiceCount; ++i) {
            ASSERT_GE(Game.DieX[i], 10);
            // The largest x is 419 + 10 and the largest y 209 + 10, from the remainders the
            // scatter takes.
            ASSERT_LE(Game.DieX[i], 429);
            ASSERT_GE(Game.DieY[i], 10);
            ASSERT_LE(Game.DieY[i], 219);
            for (int j = 0; j < i; ++j)
                ASSERT_TRUE(apart({Game.DieX[i], Game.DieY[i]}, {Game.DieX[j], Game.DieY[j]}))
                    << "round " << round << ": dice " << j << " and " << i;
        }
    }
}

TEST_F(DicePlacesTest, ScatterErasesAllFiveOldSquaresWhateverTheirState) {
    Game.DieState = {NotThrown, OnTable, PutAside, KeptAside, OnTable};
    // Copied first, because the scatter replaces these places and the fills have to cover the old
    // ones.
    const auto oldX = Game.DieX;
    const auto oldY = Game.DieY;
    RecordingCanvas canvas;
    SeedRandom(5);
    ScatterDice(&canvas);

    ASSERT_EQ(canvas.operations.size(), 5u) << "erases and draws nothing else";
    // The recorded corners are both inside the area, so a 50-pixel square ends at its start + 49.
    for (int i = 0; i < DiceCount; ++i) {
        EXPECT_EQ(canvas.operations[i].kind, RecordingCanvas::Kind::Fill);
        EXPECT_EQ(canvas.operations[i].colour, TableGreen);
        EXPECT_EQ(canvas.operations[i].area,
                  (PixelRect{oldX[i], oldY[i], oldX[i] + 49, oldY[i] + 49}))
            << "die " << i;
    }
}

TEST_F(DicePlacesTest, TableDieAtCoversTheSquareAndOneMoreColumnAndRow) {
    Game.DieState.fill(OnTable);
    Game.DieX = {10, 200, 300, 10, 300};
    Game.DieY = {10, 10, 10, 150, 150};
    struct Probe {
        int x, y, die;
    };
    // The die at 10 is hit up to 60, which makes 51 columns for a face 50 wide; 61 misses.
    for (const Probe& p : std::vector<Probe>{{60, 60, 0},
                                             {10, 10, 0},
                                             {61, 60, -1},
                                             {60, 61, -1},
                                             {9, 30, -1},
                                             {30, 9, -1},
                                             {250, 60, 1},
                                             {251, 30, -1},
                                             {350, 200, 4},
                                             {0, 0, -1}})
        EXPECT_EQ(TableDieAt(p.x, p.y), p.die) << p.x << "," << p.y;
}

TEST_F(DicePlacesTest, OnlyDiceOnTheTableAreHit) {
    Game.DieX.fill(100);
    Game.DieY.fill(100);
    for (DieStatus state : {NotThrown, PutAside, KeptAside}) {
        Game.DieState.fill(state);
        EXPECT_EQ(TableDieAt(120, 120), -1) << "state " << state;
    }
    // Should two dice ever overlap, the later one is found.
    Game.DieState = {OnTable, OnTable, PutAside, OnTable, KeptAside};
    EXPECT_EQ(TableDieAt(120, 120), 3);
}

TEST(SlotAtTest, HitAreaIsTheFrameLessItsLeftColumnAndTopRow) {
    struct Probe {
        int x, y, slot;
    };
    // Slot 0 has its frame at columns 21 to 74 and rows 278 to 331, and is hit from 22 and 279 on.
    // Slot 1 starts 96 further right, at 118, and slot 4 ends at 4 * 96 + 74 = 458.
    for (const Probe& p : std::vector<Probe>{{21, 300, -1},
                                             {22, 300, 0},
                                             {74, 300, 0},
                                             {75, 300, -1},
                                             {117, 300, -1},
                                             {118, 300, 1},
                                             {458, 300, 4},
                                             {459, 300, -1},
                                             {40, 278, -1},
                                             {40, 279, 0},
                                             {40, 331, 0},
                                             {40, 332, -1},
                                             {240, 331, 2},
                                             {340, 279, 3}})
        EXPECT_EQ(SlotAt(p.x, p.y), p.slot) << p.x << "," << p.y;
}

TEST_F(DicePlacesTest, TableAndSlotsNeverShareAPoint) {
    // Row 269 is the lowest a table die can be hit: the largest y, 219, plus 50.
    for (int y = 0; y <= 269; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(SlotAt(x, y), -1) << x << "," << y;

    // Dice as low on the table as they can lie.
    Game.DieState.fill(OnTable);
    Game.DieX = {10, 110, 210, 310, 429};
    Game.DieY.fill(219);
    // Makes sure the dice really reach down to row 269; otherwise the loop below would prove
    // nothing about the lowest position.
    ASSERT_EQ(TableDieAt(429 + 50, 219 + 50), 4);
    // Rows 279 to 331 are those in which a slot can be hit.
    for (int y = 279; y <= 331; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(TableDieAt(x, y), -1) << x << "," << y;
}
