// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The turn model against the engine itself: seeded random turns are played
// through ThrowDice, the aside slots and NextPlayer, and at every throw each
// way of putting dice aside is tried on a copy of the game.

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"
#include "Scoring.h"
#include "Strategy.h"
#include "WinModel.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
// Plays random turns on the global Game and checks that the engine and the turn model agree on
// which moves are legal and what they score. At every throw each subset of the thrown dice is
// tried with both commands, throw again and end the turn, and Game is put back after each try.
// Then one legal move is really played, until the turn ends. A refusal shows only as a text in
// warnings, so the list must be cleared before each command whose outcome is checked.
constexpr int Turns = 3000;
// Seeds the test's own choices, and with the turn number added the engine's dice: turn 5 uses
// 1305. Runs are therefore repeatable.
constexpr std::uint32_t FirstSeed = 1300;

class TurnModelEngine : public testing::Test {
  protected:
    std::vector<std::string> warnings;

    void SetUp() override {
        Hooks = EngineHooks{};
        // The hook keeps a pointer to this fixture, so TearDown has to clear it before the fixture
        // goes away.
        Hooks.ShowWarning = [this](const std::string& text) { warnings.push_back(text); };
        // There is no table to draw, so the hook only scores the dice that lie aside.
        Hooks.DrawDiceTable = ScoreAsideDice;
    }
    void TearDown() override { Hooks = EngineHooks{}; }

    // Two human seats, so that nothing plays by itself, with random scores and misses.
    static void newTurn(std::mt19937& random) {
        Game = GameState{};
        Game.PlayerKind = {Human, Human, NoPlayer, NoPlayer};
        Game.GameRunning = 1;
        StartGame();
        for (int seat = 0; seat < 2; ++seat) {
            // Whole units from 0 to 59, so dividing by PointsUnit later loses nothing. Set after
            // StartGame, so that starting the game cannot overwrite them.
            Game.Scores[seat] = static_cast<std::int32_t>(random() % 60) * PointsUnit;
            // From 1 to MissesBeforePenalty, never 0.
            Game.MissesLeft[seat] = 1 + static_cast<std::int32_t>(random() % MissesBeforePenalty);
        }
    }

    // Lays the chosen dice of the last throw into random slots, as a player may.
    static void layAside(const TurnMove& move, std::mt19937& random) {
        std::vector<int> slots{0, 1, 2, 3, 4};
        std::ranges::shuffle(slots, random);
        // Takes back the previous choice first. Only dice in state PutAside return to the table;
        // any other state is left alone.
        for (int i = 0; i < DiceCount; ++i) {
            if (Game.DieState[i] == PutAside) Game.DieState[i] = OnTable;
            Game.AsideSlots[i] = EmptySlot;
        }
        int next = 0;
        for (int i = 0; i < DiceCount; ++i) {
            if (!move.aside[i]) continue;
            Game.DieState[i] = PutAside;
            // The slot holds the die's index. With slots shuffled to 3, 0, ... and dice 1 and 4
            // chosen, slot 3 gets die 1 and slot 0 gets die 4.
            Game.AsideSlots[slots[next++]] = i;
        }
        // Brings the points up to date with the new slots; expectEngineAgrees reads
        // SelectionPoints right after this.
        ScoreAsideDice();
    }

    // Counts dice already put aside as well, so the answer is the same before and after layAside.
    static std::vector<int> thrownDice() {
        std::vector<int> dice;
        for (int i = 0; i < DiceCount; ++i)
            if (Game.DieState[i] == OnTable || Game.DieState[i] == PutAside) dice.push_back(i);
        return dice;
    }

    static std::vector<TurnMove> everyMove() {
        std::vector<TurnMove> moves;
        const std::vector<int> dice = thrownDice();
        // Bit k stands for the k-th thrown die, not for die number k: with dice 1 and 3 left,
        // subset 2 picks die 3 alone. Subset 0 puts nothing aside. Five dice give 32 subsets and
        // 64 moves.
        for (unsigned subset = 0; subset < (1U << dice.size()); ++subset) {
            for (const bool throwAgain : {false, true}) {
                TurnMove move;
                move.throwAgain = throwAgain;
                for (std::size_t k = 0; k < dice.size(); ++k)
                    move.aside[dice[k]] = (subset >> k & 1U) != 0;
                moves.push_back(move);
            }
        }
        return moves;
    }

    // What the engine makes of a move, compared with what the model says of it.
    void expectEngineAgrees(const TurnMove& move, std::mt19937& random) {
        const GameState before = Game;
        const int seat = Game.CurrentPlayer;
        const int dice = static_cast<int>(thrownDice().size());
        layAside(move, random);
        const GameState laid = Game;
        const bool legal = IsLegalMove(laid, move);
        const int units = Game.SelectionPoints / PointsUnit;
        const int banked = Game.TurnTotal / PointsUnit;
        const int aside = static_cast<int>(std::ranges::count(move.aside, true));
        warnings.clear();
        if (move.throwAgain) {
            ThrowDice();
            ASSERT_EQ(warnings.empty(), legal) << "throw with " << aside << " of " << dice;
            if (legal) {
                EXPECT_EQ(Game.TurnTotal, (banked + units) * PointsUnit);
                Selection selection;
                selection.dice = aside;
                EXPECT_EQ(std::ranges::count(Game.DieState, OnTable), DiceAfter(selection, dice));
            }
        } else {
            NextPlayer();
            ASSERT_EQ(warnings.empty(), legal) << "end with " << aside << " of " << dice;
            if (legal) {
                const UnitRules rules(GameRules);
                if (EndScores(banked, units, rules.MinimumAt(laid.Scores[seat] / PointsUnit))) {
                    EXPECT_EQ(Game.Scores[seat], laid.Scores[seat] + (banked + units) * PointsUnit);
                    EXPECT_EQ(Game.MissesLeft[seat], MissesBeforePenalty);
                } else {
                    const SeatAfterFailure after =
                        rules.FailedTurn(laid.Scores[seat] / PointsUnit, laid.MissesLeft[seat]);
                    EXPECT_EQ(Game.Scores[seat], after.score * PointsUnit);
                    EXPECT_EQ(Game.MissesLeft[seat], after.misses);
                }
                EXPECT_EQ(Game.CurrentPlayer, 1 - seat);
            }
        }
        if (!legal) {
            EXPECT_EQ(Game, laid) << "a refused command changes nothing";
        }
        Game = before;
    }
};

TEST_F(TurnModelEngine, EveryMoveOfManyRandomTurnsIsTakenOrRefusedAsTheModelSays) {
    std::mt19937 random(FirstSeed);
    int throws = 0, hotDice = 0;
    for (int turn = 0; turn < Turns; ++turn) {
        newTurn(random);
        SeedRandom(FirstSeed + static_cast<std::uint32_t>(turn));
        ThrowDice();
        while (Game.MustThrow == 0) {
            ++throws;
            for (const TurnMove& move : everyMove())
                expectEngineAgrees(move, random);
            if (HasFatalFailure()) return;

            // Go on with a random legal move, the adviser's now and then.
            std::vector<TurnMove> legal;
            for (const TurnMove& move : everyMove())
                if (IsLegalMove(Game, move)) legal.push_back(move);
            ASSERT_FALSE(legal.empty()) << "ending with nothing aside is always allowed";
            const TurnMove move = random() % 4 == 0 ? Advise(Game, DefaultRules, nullptr).move
                                                    : legal[random() % legal.size()];
            ASSERT_TRUE(IsLegalMove(Game, move));
            layAside(move, random);
            if (std::ranges::count(move.aside, true) == static_cast<long>(thrownDice().size()) &&
                move.throwAgain)
                ++hotDice;
            warnings.clear();
            if (move.throwAgain) {
                ThrowDice();
            } else {
                NextPlayer();
                break;
            }
            ASSERT_TRUE(warnings.empty());
        }
    }
    EXPECT_GT(hotDice, 0) << "the turns should reach hot dice now and then";
    EXPECT_GT(throws, Turns);
}
} // namespace
