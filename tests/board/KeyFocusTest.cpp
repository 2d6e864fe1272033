// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyFocus.h"

#include "BoardColours.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameState.h"
#include "Random.h"
#include "Scoring.h"
#include "TableGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {
using Kind = FocusTarget::Kind;

constexpr FocusTarget die(int index) {
    return {Kind::Die, index};
}
constexpr FocusTarget slot(int index) {
    return {Kind::Slot, index};
}

// Turns a target into words such as "die 3", so that a failed check can name it instead of
// printing raw bytes.
std::string describe(const FocusTarget& target) {
    return (target.kind == Kind::Die ? "die " : "slot ") + std::to_string(target.index);
}

// A turn after a throw of 1, 5, 2, 3, 4, the dice at their start places.
class KeyFocusTest : public testing::Test {
  protected:
    KeyFocus focus;

    // Game and Hooks are globals shared by the whole test program, so both are reset first. The
    // places must be set after that reset, which would wipe them. FocusIsNeverLeftOnADieThatIsGone
    // calls this again between its cases.
    void SetUp() override {
        Game = GameState{};
        Hooks = EngineHooks{};
        Hooks.DrawDiceTable = ScoreAsideDice;
        SetStartPlaces();
        Game.GameRunning = 1;
        Game.DieFace = {1, 5, 2, 3, 4};
        Game.DieState.fill(OnTable);
    }
    void TearDown() override { Hooks = EngineHooks{}; }

    // Writes the state directly, without a click. Both halves belong together: the die's state
    // says it is aside, and the slot holds its index.
    static void putAside(int index, int into) {
        Game.DieState[index] = PutAside;
        Game.AsideSlots[into] = index;
    }
    // Walks the order from its first target. Step returns false at the end, so a target that is
    // missing fails the assertion instead of looping for ever; ASSERT_TRUE leaves only this
    // helper, not the test that called it.
    void focusOn(const FocusTarget& target) {
        focus.First();
        while (focus.Current() != target)
            ASSERT_TRUE(focus.Step(true)) << describe(target) << " is not in the order";
    }
};

struct ReadingCase {
    const char* layout;
    std::array<Place, DiceCount> places;
    std::vector<int> order;
};

TEST_F(KeyFocusTest, DiceComeInReadingOrderThenTheSlots) {
    // Rows are bands 50 pixels high that begin at y = 10; within a row the smaller x comes first.
    // In the second case y = 60 and y = 70 both lie in the band 60-109, so die 1 at x = 100 comes
    // before die 0 at x = 300, although it lies lower.
    const std::vector<ReadingCase> cases{
        {"start places: rows 10-59, 60-109 and 110-159", {}, {0, 2, 3, 1, 4}},
        {"a die a little lower but further left reads first",
         {{{300, 60}, {100, 70}, {10, 200}, {200, 200}, {400, 200}}},
         {1, 0, 2, 3, 4}},
        {"rows 10 and 59 are the same row",
         {{{300, 10}, {100, 59}, {10, 200}, {200, 200}, {400, 200}}},
         {1, 0, 2, 3, 4}},
        {"row 60 begins the next row",
         {{{300, 10}, {100, 60}, {10, 200}, {200, 200}, {400, 200}}},
         {0, 1, 2, 3, 4}},
        {"a column read from the top, its top row from the left",
         {{{200, 200}, {200, 140}, {200, 80}, {200, 20}, {10, 20}}},
         {4, 3, 2, 1, 0}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.layout);
        SetStartPlaces();
        // Empty places are all zeros, so an x of 0 for die 0 means "keep the start places". A new
        // case with its own places must therefore not put die 0 at x = 0.
        if (c.places[0].x != 0)
            for (int i = 0; i < DiceCount; ++i) {
                Game.DieX[i] = c.places[i].x;
                Game.DieY[i] = c.places[i].y;
            }
        std::vector<FocusTarget> expected;
        for (const int i : c.order)
            expected.push_back(die(i));
        // The slots follow in index order, whatever the dice do.
        for (int j = 0; j < SlotCount; ++j)
            expected.push_back(slot(j));
        EXPECT_EQ(FocusOrder(), expected);
    }
}

TEST_F(KeyFocusTest, OnlyDiceAClickCouldReachAreInTheOrder) {
    putAside(2, 0);
    Game.DieState[4] = KeptAside;
    const std::vector<FocusTarget> order = FocusOrder();
    EXPECT_EQ(order.front(), die(0));
    // The start order 0, 2, 3, 1, 4 loses dice 2 and 4, which leaves three dice before the slots.
    EXPECT_EQ(order.size(), 3u + SlotCount) << "dice 0, 3, 1";

    Game.MustThrow = 1; // a turn before its first throw: no die shows
    EXPECT_EQ(FocusOrder().front(), slot(0));
    Game = GameState{}; // before any game
    EXPECT_EQ(FocusOrder().size(), static_cast<std::size_t>(SlotCount));
}

TEST_F(KeyFocusTest, TabStopsAtTheEndsAndArrowsGoRound) {
    focus.First();
    EXPECT_EQ(focus.Current(), die(0));
    EXPECT_FALSE(focus.Step(false)) << "Shift+Tab leaves the board from its first target";
    // A refused Step must leave the focus where it was: going back from die 0 wraps round to slot
    // 4. The forward Cycle below shows the same for the other end.
    focus.Cycle(false);
    EXPECT_EQ(focus.Current(), slot(4));
    EXPECT_FALSE(focus.Step(true)) << "Tab leaves the board from its last target";
    focus.Cycle(true);
    EXPECT_EQ(focus.Current(), die(0));
    EXPECT_TRUE(focus.Step(true));
    // Die 2, not die 1, because the start places read 0, 2, 3, 1, 4.
    EXPECT_EQ(focus.Current(), die(2));
    focus.Last();
    EXPECT_EQ(focus.Current(), slot(4));
}

TEST_F(KeyFocusTest, FocusFollowsItsDieWhenTheDiceMove) {
    focusOn(die(3));
    // A fixed seed gives the same throw in each run. The focus has to hold on to the die itself,
    // since its position in the reading order may change with the new places.
    SeedRandom(17);
    ScatterDice(nullptr);
    EXPECT_EQ(focus.Current(), die(3));
    EXPECT_TRUE(FocusMarkArea(focus.Current()) == FocusMarkArea(die(3))); // around the new place
}

// The die that leaves hands the focus to what takes its place in the order.
TEST_F(KeyFocusTest, FocusIsNeverLeftOnADieThatIsGone) {
    struct Case {
        const char* how;
        FocusTarget focused;
        // A plain function pointer is enough because the lambdas below capture nothing; they can
        // call putAside because it is static.
        void (*leave)();
        FocusTarget after;
    };
    // The focus keeps its position in the order, counted from 0. Die 3 is at position 2 of 0, 2,
    // 3, 1, 4; without it the order is 0, 2, 1, 4, and position 2 is die 1. Die 2 is at position
    // 1, so when all dice vanish the focus falls on slot 1, not slot 0.
    const std::vector<Case> cases{
        {"put aside: the next die in reading order", die(3), [] { putAside(3, 0); }, die(1)},
        {"the last die in reading order: the first slot", die(4), [] { putAside(4, 0); }, slot(0)},
        {"kept aside by a throw", die(0), [] { Game.DieState[0] = KeptAside; }, die(2)},
        {"the turn passed on: the table is empty", die(2), [] { Game.MustThrow = 1; }, slot(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        focusOn(c.focused);
        c.leave();
        // Nothing tells the focus that the die has left; asking for Current has to be enough.
        EXPECT_EQ(describe(focus.Current()), describe(c.after));
    }
}

TEST_F(KeyFocusTest, SpaceAndEnterAreTheClicksOfTheFocusedTarget) {
    focusOn(die(2));
    focus.Click();
    EXPECT_EQ(Game.SelectedDie, 2) << "a click marks the die";
    focus.Click();
    EXPECT_EQ(Game.SelectedDie, NoDie) << "a second click takes the mark off";

    // The mark was just taken off, so this click sets it again before the focus moves to the slot.
    focus.Click();
    focus.SetSlot(3);
    focus.Click();
    EXPECT_EQ(Game.AsideSlots[3], 2) << "a click on an empty slot places the marked die";

    // Fills slot 0, so that the first empty slot is 1.
    putAside(4, 0);
    focusOn(die(0));
    Game.SelectedDie = 0;
    focus.DoubleClick();
    EXPECT_EQ(Game.AsideSlots[1], 0) << "a double click puts the die in the first empty slot";
    EXPECT_EQ(Game.SelectedDie, NoDie);
    EXPECT_EQ(focus.Current(), die(3)) << "next in reading order after 0 and 2 (gone): 3";

    focus.SetSlot(3);
    focus.DoubleClick();
    EXPECT_EQ(Game.DieState[2], OnTable) << "on a slot, Enter gives its die back as a click";
    EXPECT_EQ(Game.AsideSlots[3], EmptySlot);
}

// With no die in the order, First lands on a slot. The whole GameState is compared, so a change to
// any field it compares would show.
TEST_F(KeyFocusTest, NothingMovesBeforeTheTurnsFirstThrow) {
    Game.MustThrow = 1;
    const GameState before = Game;
    focus.First();
    focus.Click();
    focus.DoubleClick();
    for (int j = 0; j < SlotCount; ++j) {
        focus.SetSlot(j);
        focus.Click();
    }
    EXPECT_EQ(Game, before);
}

// The ring lies outside the target and touches nothing else the board draws:
// not another die, not the buttons (from column 500), not the slot frames
// (from row 278) nor the board strip (from row 349).
TEST_F(KeyFocusTest, TheMarkStaysClearOfEverythingElse) {
    for (const Place corner : {Place{10, 10}, Place{429, 10}, Place{10, 219}, Place{429, 219}}) {
        Game.DieX[0] = corner.x;
        Game.DieY[0] = corner.y;
        const PixelRect ring = FocusMarkArea(die(0));
        // A die covers 50 pixels, from its corner to corner + 49, and the ring reaches 4 further
        // on each side. At the corner (429, 219) it ends at column 482 and row 272, short of the
        // buttons and the slot frames.
        EXPECT_EQ(ring, (PixelRect{corner.x - 4, corner.y - 4, corner.x + 53, corner.y + 53}));
        EXPECT_GE(ring.left, 0);
        EXPECT_GE(ring.top, 0);
        EXPECT_LT(ring.right, 500);
        EXPECT_LT(ring.bottom, SlotFrame(0).top);
        // Another die as near as it may lie.
        EXPECT_LT(ring.right, corner.x + ApartDistance);
        EXPECT_LT(ring.bottom, corner.y + ApartDistance);
    }
    for (int j = 0; j < SlotCount; ++j) {
        const PixelRect ring = FocusMarkArea(slot(j));
        const PixelRect frame = SlotFrame(j);
        EXPECT_EQ(ring,
                  (PixelRect{frame.left - 4, frame.top - 4, frame.right + 4, frame.bottom + 4}));
        EXPECT_GT(ring.top, 268) << "below the lowest die";
        EXPECT_LT(ring.bottom, BoardStrip.top - 1);
        EXPECT_LT(ring.right, TurnPointsArea.left);
    }
}
// Relative luminance and contrast ratio as the web's accessibility
// guidelines (WCAG 2) define them.
double luminance(Rgb colour) {
    // Undoes the sRGB curve: a straight line for very dark channels, a power above that. A channel
    // of 128 is about 0.502 and comes out near 0.216.
    auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

// Sorting the two luminances makes the order of the arguments irrelevant. The result runs from 1
// for equal colours to 1.05 / 0.05 = 21 for black and white.
double contrast(Rgb a, Rgb b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

TEST(FocusMarkTest, StandsOutFromTheGreenTable) {
    EXPECT_GE(contrast(FocusMarkColour, TableGreen), 3.0);
    // Pins the actual ratio as well, so a change to either colour shows here even if it stays
    // above the minimum of 3.
    EXPECT_NEAR(contrast(FocusMarkColour, TableGreen), 4.10, 0.01);
}

} // namespace
