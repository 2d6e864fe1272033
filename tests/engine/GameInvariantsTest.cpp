// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DicePlaces.h"
#include "EngineFixture.h"
#include "PointerInput.h"
#include "Random.h"
#include "TableGeometry.h"

#include <algorithm>
#include <random>

namespace {
// Invariants of GameState that hold whenever no command is running; empty when all hold.
std::string brokenInvariant() {
    // Plays hundreds of random games through the pointer and the game commands and checks after
    // every action that the game state is still consistent. brokenInvariant returns the first rule
    // it finds broken, or an empty string. RandomPlay picks the actions, and the test at the end
    // starts each game, runs it until it is won or its actions are used up, and also compares the
    // state before and after a command that was refused with a warning.
    for (int die = 0; die < DiceCount; ++die) {
        int slots = 0;
        for (std::int32_t inSlot : Game.AsideSlots) slots += inSlot == die;
        if (slots > 1) return "die " + std::to_string(die) + " lies in two slots";
        // Holds in both directions: a PutAside die lies in one slot, and a die on the table or
        // kept aside lies in none.
        if ((slots == 1) != (Game.DieState[die] == PutAside))
            return "die " + std::to_string(die) + " is PutAside exactly when it lies in a slot";
    }
    // IsDie comes first so that a bad number is reported and never used as an index.
    if (Game.SelectedDie != NoDie &&
        (!IsDie(Game.SelectedDie) || Game.DieState[Game.SelectedDie] != OnTable))
        return "the highlighted die is on the table";
    if (Game.MustThrow == 1) {
        for (DieStatus state : Game.DieState)
            if (state != OnTable) return "before the first throw every die is on the table";
        for (std::int32_t die : Game.AsideSlots)
            if (die != EmptySlot) return "before the first throw the slots are empty";
        if (Game.SelectionPoints != 0 || Game.TurnTotal != 0)
            return "before the first throw the turn has no points";
    }
    if (Game.GameRunning == 1) {
        if (!IsSeat(Game.CurrentPlayer) || Game.PlayerKind[Game.CurrentPlayer] == NoPlayer)
            return "the seat on turn is taken";
    }
    // ScoreAsideDice writes its results into Game, so the state is saved, compared and put back
    // before any return; the check must not repair what it looks for.
    const GameState kept = Game;
    ScoreAsideDice();
    // StartGame leaves AllAsideCount as it was; it is recomputed before it is next read.
    const bool scoreAgrees =
        Game.SelectionPoints == kept.SelectionPoints &&
        (kept.MustThrow == 1 || Game.AllAsideCount == kept.AllAsideCount);
    Game = kept;
    if (!scoreAgrees) return "the aside score agrees with the slots";
    for (std::int32_t score : Game.Scores)
        if (score < 0) return "no score is negative";
    return {};
}

// A player who clicks, throws and passes at random, with enough sensible moves mixed in for turns
// to get somewhere.
class RandomPlay : public EngineTest {
  protected:
    // Separate from the generator of the dice, which is seeded per game, so choosing actions draws
    // no dice values. The fixed seed makes a failing game repeatable with the same standard
    // library.
    std::mt19937 choice{20261222};

    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(choice); }

    static void clickAt(MouseButton button, int x, int y) {
        PointerMoved(x, y);
        PointerPressed(button, x, y);
    }

    void clickRandomDie(MouseButton button) {
        const int die = pick(DiceCount);
        // The + 1 takes in both edges, as pick(DieSize + 1) runs from 0 to DieSize. Dice already
        // aside are clicked too.
        clickAt(button, Game.DieX[die] + pick(DieSize + 1), Game.DieY[die] + pick(DieSize + 1));
    }

    // Right-clicks a table die that shows a 1 or a 5, as a player who wants to score would.
    void putAsideASingle() {
        for (int die = 0; die < DiceCount; ++die) {
            const std::int32_t face = Game.DieFace[die];
            if (Game.DieState[die] == OnTable && (face == 1 || face == 5)) {
                clickAt(MouseButton::Right, Game.DieX[die] + DieSize / 2,
                        Game.DieY[die] + DieSize / 2);
                // One die per action; when no table die shows a 1 or a 5, nothing is clicked.
                return;
            }
        }
    }

    void clickRandomSlot() {
        const PixelRect hit = SlotHitArea(pick(SlotCount));
        // Right and bottom count as part of the area: from 10 to 50 there are 41 positions, so the
        // offset is 0 to 40.
        clickAt(MouseButton::Left, hit.left + pick(hit.right - hit.left + 1),
                hit.top + pick(hit.bottom - hit.top + 1));
    }

    // One thing a player might do, most often putting dice aside and throwing.
    void randomAction() {
        // Ten equal chances: a throw and a scoring single have two each, NextPlayer one.
        switch (pick(10)) {
        case 0:
        case 1: clickRandomDie(MouseButton::Left); break;
        case 2: clickRandomSlot(); break;
        case 3: clickRandomDie(MouseButton::Right); break;
        case 4: clickAt(MouseButton::Left, pick(640), pick(480)); break;
        case 5:
        case 6: ThrowDice(); break;
        case 7:
        case 8: putAsideASingle(); break;
        default: NextPlayer(); break;
        }
    }
};
} // namespace

TEST_F(RandomPlay, NoCommandBreaksTheInvariants) {
    Hooks.ScatterDice = [] { ScatterDice(nullptr); };
    Hooks.UpdateStatistics = [](int) {};
    constexpr int games = 300;
    constexpr int actionsPerGame = 3000;
    int finished = 0;
    for (int game = 0; game < games; ++game) {
        SeedRandom(static_cast<std::uint32_t>(game));
        std::array<SeatKind, SeatCount> kinds{};
        // Each seat is empty one time in three, so all four are in about one game of 81; the
        // fallback below then seats a human. No computer seats are dealt, so every move comes from
        // randomAction.
        for (SeatKind& kind : kinds) kind = pick(3) == 0 ? NoPlayer : Human;
        if (game % 7 == 0) kinds[pick(SeatCount)] = Human;
        if (std::ranges::all_of(kinds, [](SeatKind k) { return k == NoPlayer; })) kinds[0] = Human;
        StartWith(kinds);
        // Half the games start near the goal, so that random play also reaches the end.
        if (game % 2 == 1)
            for (std::int32_t& score : Game.Scores) score = 9000 + pick(1000);
        ASSERT_EQ(brokenInvariant(), "") << "after StartGame, game " << game;
        // Random play may never reach the goal, so the number of actions is limited as well.
        for (int action = 0; action < actionsPerGame && Game.GameRunning == 1; ++action) {
            const GameState before = Game;
            const std::size_t warningsBefore = warnings.size();
            randomAction();
            ASSERT_EQ(brokenInvariant(), "") << "game " << game << ", action " << action;
            // A warning during a running game means a refusal, which must change nothing. The
            // winner message is a warning too, but by then GameRunning is 0 and the state has
            // rightly changed.
            if (warnings.size() > warningsBefore && Game.GameRunning == 1) {
                ASSERT_EQ(Game, before) << "a refused command changed the game";
            }
        }
        finished += Game.GameRunning == 0;
    }
    // Some games must reach a winner, to cover the end of a game too.
    EXPECT_GT(finished, 0);
}
