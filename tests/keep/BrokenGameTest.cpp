// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game broken anywhere, kept as text and taken up in a fresh engine, ends
// exactly as the unbroken game: the same board, scores and rounds, and the
// same number of random draws.

#include "ComputerChoice.h"
#include "ComputerSeats.h"
#include "ComputerTurn.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "KeptGame.h"
#include "KeptGameText.h"
#include "Random.h"
#include "Scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Far more than a game takes: a driver that stops making progress fails, not hangs.
constexpr int MaxSteps = 100000;

struct Outcome {
    KeptGame end;
    int winner = -1;
};

// The human seat plays from the board alone, as a player coming back to it
// would: it throws when it must, puts aside what the computer would, and
// throws again until the turn reaches the bank minimum (or must, with every
// die aside).
void humanStep() {
    GameState& game = Game;
    const bool nothingChosen =
        std::ranges::all_of(game.AsideSlots, [](std::int32_t die) { return die == EmptySlot; });
    if (game.MustThrow == 1) {
        ThrowDice();
    } else if (nothingChosen) {
        ChooseDice();
        for (int i = 0; i < DiceCount; ++i)
            if (game.DieState[i] == PutAside) game.AsideSlots[i] = i;
        ScoreAsideDice();
        if (game.SelectionPoints == 0) NextPlayer(); // nothing counts: the turn failed
    } else if (AllDiceAside() || game.TurnTotal + game.SelectionPoints < MinimumTurnPoints) {
        ThrowDice();
    } else {
        NextPlayer();
    }
}

class BrokenGame : public testing::Test {
  protected:
    void SetUp() override {
        Hooks = EngineHooks{};
        Hooks.ScatterDice = [] { ScatterDice(nullptr); };
        Hooks.ComputerTurn = ComputerTurn;
        Hooks.EndOfRoundCheck = EndOfRoundCheck;
        Hooks.UpdateStatistics = [this](int seat) { winner = seat; };
        SeatTurnStarting = [this] { turnStarts.push_back(KeptGameText(TakeKeptGame(0))); };
    }
    void TearDown() override {
        Hooks = EngineHooks{};
        SeatTurnStarting = nullptr;
        GameRules = DefaultRules;
    }

    static void startSeededGame(std::uint32_t seed) {
        Game = GameState{};
        GameRules = DefaultRules;
        SetStartPlaces();
        SeedRandom(seed);
        Game.PlayerNames = {"Ann", "Computer", "Bob", ""};
        Game.PlayerKind = {Human, Computer, Human, NoPlayer};
        Game.GameRunning = 1;
        StartGame();
    }

    // Plays on to the end, taking the game up from its text after `breakAt`
    // human steps when given.
    Outcome playOn(std::optional<int> breakAt = std::nullopt) {
        for (int step = 0; Game.GameRunning == 1 && step < MaxSteps; ++step) {
            if (breakAt == step) takeUp(KeptGameText(TakeKeptGame(0)));
            humanStep();
        }
        return {TakeKeptGame(0), winner};
    }

    // A fresh engine, as in a new process, with the kept game put back; a
    // computer seat on turn plays its turn again from its start.
    void takeUp(const std::string& text) {
        Game = GameState{};
        GameRules = Rules{};
        SeedRandom(0xDEAD);
        const std::optional<KeptGame> kept = ReadKeptGameText(text);
        ASSERT_TRUE(kept);
        RestoreKeptGame(*kept);
        winner = -1;
        if (Game.PlayerKind[Game.CurrentPlayer] == Computer) CallHook(Hooks.ComputerTurn);
    }

    int winner = -1;
    std::vector<std::string> turnStarts;
};

TEST_F(BrokenGame, EndsAsTheUnbrokenGameWhereverItBreaks) {
    for (const std::uint32_t seed : {1u, 20260103u}) {
        startSeededGame(seed);
        int steps = 0;
        while (Game.GameRunning == 1 && steps < MaxSteps) {
            humanStep();
            ++steps;
        }
        const Outcome unbroken{TakeKeptGame(0), winner};
        ASSERT_LT(steps, MaxSteps);
        ASSERT_GE(unbroken.winner, 0);
        ASSERT_GT(steps, 50);

        for (int breakAt = 0; breakAt < steps; ++breakAt) {
            startSeededGame(seed);
            const Outcome broken = playOn(breakAt);
            ASSERT_EQ(broken.end, unbroken.end) << "seed " << seed << ", broken at " << breakAt;
            ASSERT_EQ(broken.winner, unbroken.winner);
        }
    }
}

TEST_F(BrokenGame, ComputerTurnBrokenAnywhereIsPlayedAgainFromItsStart) {
    startSeededGame(7);
    const Outcome unbroken = playOn();
    const std::vector<std::string> starts = std::move(turnStarts);
    ASSERT_GT(starts.size(), 10u);

    for (const std::string& start : starts) {
        takeUp(start);
        const Outcome broken = playOn();
        ASSERT_EQ(broken.end, unbroken.end);
        ASSERT_EQ(broken.winner, unbroken.winner);
        ASSERT_EQ(broken.end.randomDraws, unbroken.end.randomDraws);
    }
}

TEST_F(BrokenGame, HouseRulesAndTheComputersStrengthComeBackAsKept) {
    startSeededGame(3);
    GameRules = Rules{5000, 300, 500, 3, 500, WinnerRule::HighestScore};
    humanStep();
    const std::string text = KeptGameText(TakeKeptGame(3));
    const KeptGame before = TakeKeptGame(3);
    takeUp(text);
    EXPECT_EQ(TakeKeptGame(3), before);
    EXPECT_EQ(ReadKeptGameText(text)->strength, 3);
}

} // namespace
