// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PointerInput.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameState.h"
#include "Scoring.h"
#include "TableGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// A turn after a throw, faces 1 to 5 on the table at the start places, with a
// DrawDiceTable that only counts and re-scores as the board's does.
class PointerInputTest : public testing::Test {
  protected:
    // Calls of the DrawDiceTable hook since SetUp; the tests use it to tell a click that did
    // something from one that was ignored.
    int draws = 0;

    void SetUp() override {
        draws = 0;
        Game = GameState{};
        Hooks = EngineHooks{};
        // The lambda holds a pointer to this fixture, so TearDown has to drop it before the
        // fixture is destroyed; Hooks outlives each test.
        Hooks.DrawDiceTable = [this] {
            ++draws;
            ScoreAsideDice();
        };
        SetStartPlaces();
        Game.GameRunning = 1;
        Game.DieFace = {1, 2, 3, 4, 5};
        Game.DieState.fill(OnTable);
    }
    void TearDown() override { Hooks = EngineHooks{}; }

    // Reads the place stored for the die, which stays the same while the die is aside. That lets a
    // test point at the spot a die has left.
    static Place dieCentre(int die) { return {Game.DieX[die] + 25, Game.DieY[die] + 25}; }
    static Place slotCentre(int slot) { return {SlotInner(slot).left + 25, 300}; }

    // Sends the press alone, without a pointer move. That matters for right clicks, which go by
    // the last move.
    static void leftClick(Place at) { PointerPressed(MouseButton::Left, at.x, at.y); }
    // Sets up a die that is already aside, bypassing the click code, so it adds nothing to draws.
    static void putAside(int die, int slot) {
        Game.AsideSlots[slot] = die;
        Game.DieState[die] = PutAside;
    }
    // Press, double click, press: the left button's double click as the window passes it on.
    static void leftDoubleClick(Place at) {
        // PutAsideShortcut takes no place of its own and works where the pointer last moved, so
        // the move has to come first.
        PointerMoved(at.x, at.y);
        leftClick(at);
        PutAsideShortcut();
        leftClick(at);
    }
};
} // namespace

TEST_F(PointerInputTest, ClicksOnTableDiceMoveTheHighlight) {
    leftClick(dieCentre(2));
    EXPECT_EQ(Game.SelectedDie, 2);
    leftClick(dieCentre(4));
    EXPECT_EQ(Game.SelectedDie, 4);
    leftClick(dieCentre(4));
    EXPECT_EQ(Game.SelectedDie, NoDie);
    // One redraw for each click: mark die 2, move the mark to die 4, take it off.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(Game.DieState[4], OnTable);
}

TEST_F(PointerInputTest, HighlightedDieGoesIntoTheEmptySlotClicked) {
    leftClick(dieCentre(0));
    leftClick(slotCentre(3));
    EXPECT_EQ(Game.AsideSlots[3], 0);
    EXPECT_EQ(Game.DieState[0], PutAside);
    EXPECT_EQ(Game.SelectedDie, NoDie);
    // Die 0 shows a 1, worth 100. The points arrive through the DrawDiceTable hook, which scores
    // the dice aside after the click has placed the die.
    EXPECT_EQ(Game.SelectionPoints, 100);
    EXPECT_EQ(draws, 2);
    // Any die may go aside; only the throw judges the choice.
    leftClick(dieCentre(1));
    leftClick(slotCentre(0));
    EXPECT_EQ(Game.AsideSlots[0], 1);
    EXPECT_EQ(Game.AllAsideCount, 0);
}

TEST_F(PointerInputTest, ClickOnAnOccupiedSlotGivesItsDieBackAndLeavesAGap) {
    putAside(0, 0);
    putAside(1, 1);
    putAside(2, 2);
    putAside(4, 4);
    leftClick(slotCentre(2));
    EXPECT_EQ(Game.DieState[2], OnTable);
    // Slot 2 joins slot 3, which was empty from the start; die 4 is not moved up to close the gap.
    EXPECT_EQ(Game.AsideSlots,
              (std::array<std::int32_t, SlotCount>{0, 1, EmptySlot, EmptySlot, 4}));
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(TableDieAt(dieCentre(2).x, dieCentre(2).y), 2) << "back at its old place";
}

TEST_F(PointerInputTest, ClickOnAnOccupiedSlotWhileHighlightedDoesBothInOneClick) {
    putAside(1, 1);
    leftClick(dieCentre(3));
    leftClick(slotCentre(1));
    EXPECT_EQ(Game.SelectedDie, NoDie);
    EXPECT_EQ(Game.DieState[1], OnTable);
    // The marked die 3 loses its mark but does not take the slot that die 1 has just left. The two
    // draws are one for marking die 3 and one for the whole slot click.
    EXPECT_EQ(Game.DieState[3], OnTable);
    EXPECT_EQ(Game.AsideSlots[1], EmptySlot);
    EXPECT_EQ(draws, 2);
}

TEST_F(PointerInputTest, ClicksOnNothingChangeNothingAndKeepTheHighlight) {
    leftClick(dieCentre(3));
    // Taken after die 3 was marked, so the comparison below also proves that the mark survives
    // every miss.
    const GameState before = Game;
    const std::vector<Place> misses{
        {5, 5},     // table away from the dice
        {90, 300},  // between slots 0 and 1
        {140, 278}, // top row of slot 1's frame
        {117, 300}, // leftmost column of slot 1's frame
        {600, 300}, // the turn points box
        {300, 400}, // the score board
    };
    for (Place at : misses)
        leftClick(at);
    PointerPressed(MouseButton::Middle, dieCentre(0).x, dieCentre(0).y);
    EXPECT_EQ(Game, before);
    EXPECT_EQ(draws, 1);
}

TEST_F(PointerInputTest, OnePixelInsideTheFrameAddressesTheSlot) {
    leftClick(dieCentre(3));
    // One row below (140, 278), which the test above lists as a miss.
    leftClick({140, 279});
    EXPECT_EQ(Game.AsideSlots[1], 3);
    leftClick(dieCentre(0));
    leftClick({310, 300});
    EXPECT_EQ(Game.AsideSlots[3], 0);
}

TEST_F(PointerInputTest, DoubleClickOnADiePutsItIntoTheFirstEmptySlot) {
    putAside(0, 0);
    putAside(1, 1);
    // The first press marks die 3, the shortcut moves it to slot 2, and the second press finds no
    // die at that place, so it neither marks nor moves anything.
    leftDoubleClick(dieCentre(3));
    EXPECT_EQ(Game.AsideSlots[2], 3);
    EXPECT_EQ(Game.DieState[3], PutAside);
    EXPECT_EQ(Game.SelectedDie, NoDie);
}

TEST_F(PointerInputTest, DoubleClickOnAnEmptySlotPlacesTheDieAndGivesItBack) {
    leftClick(dieCentre(4));
    // The first press places die 4, the shortcut finds no table die under the pointer, and the
    // second press meets an occupied slot and gives the die back.
    leftDoubleClick(slotCentre(2));
    EXPECT_EQ(Game.DieState[4], OnTable);
    EXPECT_EQ(Game.AsideSlots[2], EmptySlot);
    EXPECT_EQ(Game.SelectedDie, NoDie);
}

TEST_F(PointerInputTest, DoubleClickOnAnOccupiedSlotOnlyGivesItsDieBack) {
    putAside(2, 1);
    leftDoubleClick(slotCentre(1));
    EXPECT_EQ(Game.DieState[2], OnTable);
    EXPECT_EQ(Game.AsideSlots[1], EmptySlot);
    // Only the first press draws. By the second press the slot is empty and no die is marked, so
    // there is nothing to do.
    EXPECT_EQ(draws, 1);
}

TEST_F(PointerInputTest, RightClickWorksAtTheLastPointerMove) {
    putAside(0, 0);
    leftClick(dieCentre(2));
    PointerMoved(dieCentre(4).x, dieCentre(4).y);
    // The press reports bare table at (5, 5), yet die 4 under the last move goes aside. It takes
    // slot 1 because slot 0 is full, and the mark on die 2 is dropped without that die moving.
    PointerPressed(MouseButton::Right, 5, 5);
    EXPECT_EQ(Game.AsideSlots[1], 4);
    EXPECT_EQ(Game.SelectedDie, NoDie);

    // The second press of a right double click finds no die under the pointer.
    PointerPressed(MouseButton::Right, 5, 5);
    EXPECT_EQ(Game.AsideSlots[2], EmptySlot);

    // The reverse of the first click: the press is on die 3 but the pointer last moved to bare
    // table, so nothing happens.
    PointerMoved(5, 5);
    PointerPressed(MouseButton::Right, dieCentre(3).x, dieCentre(3).y);
    EXPECT_EQ(Game.DieState[3], OnTable);
}

TEST_F(PointerInputTest, RightClickBeforeAnyMoveLooksAtTheTopLeftCorner) {
    PointerPressed(MouseButton::Right, dieCentre(0).x, dieCentre(0).y);
    EXPECT_EQ(Game.DieState[0], OnTable);
    EXPECT_EQ(draws, 0);
}

TEST_F(PointerInputTest, NothingReactsBeforeTheFirstThrowOfATurnOrBeforeAnyGame) {
    const std::vector<std::function<void()>> actions{
        [] { leftClick(dieCentre(1)); },
        [] { leftClick(slotCentre(0)); },
        [] { leftDoubleClick(dieCentre(2)); },
        [] {
            PointerMoved(dieCentre(3).x, dieCentre(3).y);
            PointerPressed(MouseButton::Right, dieCentre(3).x, dieCentre(3).y);
        },
    };
    const std::vector<std::function<void()>> phases{
        [] { Game.MustThrow = 1; },
        [] {
            // The reset also wipes the places of the dice, so they are set again to let the
            // actions aim where the dice would lie.
            Game = GameState{};
            SetStartPlaces();
        },
    };
    for (const auto& phase : phases)
        for (const auto& action : actions) {
            // Starts each of the eight pairs of phase and action afresh, with draws back at 0. It
            // must run before phase, which changes the state it builds.
            SetUp();
            phase();
            action();
            EXPECT_EQ(Game.AsideSlots, (std::array<std::int32_t, SlotCount>{-1, -1, -1, -1, -1}));
            EXPECT_EQ(Game.SelectedDie, NoDie);
            // Dice 1, 2 and 3 are the ones the actions aim at. The check is "not put aside" rather
            // than OnTable because the second phase clears the states that SetUp gave them.
            EXPECT_NE(Game.DieState[1], PutAside);
            EXPECT_NE(Game.DieState[2], PutAside);
            EXPECT_NE(Game.DieState[3], PutAside);
            EXPECT_EQ(draws, 0);
        }
}

TEST_F(PointerInputTest, DiceOfAGivenUpTurnStillReact) {
    // Only this field changes; faces and states stay as after the throw. A stopped game is
    // therefore not enough by itself to make the dice ignore clicks.
    Game.GameRunning = 0;
    leftClick(dieCentre(1));
    leftClick(slotCentre(4));
    EXPECT_EQ(Game.AsideSlots[4], 1);
    EXPECT_EQ(draws, 2);
}
