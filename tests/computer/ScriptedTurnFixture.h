// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ComputerTurn.h"
#include "EngineHooks.h"
#include "FakeClocks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Random.h"
#include "Scoring.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A random value that the computer's next draw should give: NextRandom() % bound.
struct NextDraw {
    std::int32_t bound = 0;
    std::int32_t value = 0;
};

inline NextDraw Coin(std::int32_t value) {
    return {2, value};
}
inline NextDraw Margin(std::int32_t value) {
    return {400, value};
}

// A seed after which the first NextRandom gives the wanted draw.
inline std::uint32_t SeedGiving(NextDraw draw) {
    for (std::uint32_t seed = 0;; ++seed) {
        SeedRandom(seed);
        if (NextRandom() % draw.bound == draw.value) return seed;
    }
}

// One throw of the script: faces by die, 'k' for a die kept aside from an
// earlier throw (not thrown), e.g. "kkk52".
struct ScriptedThrow {
    std::string faces;
    std::optional<NextDraw> draw;
};

// What the board was asked to show after the computer's choice.
struct ChoiceSeen {
    std::string slots;                // the die in each slot, '.' for an empty one
    int left = 0;                     // dice still on the table
    std::int32_t selectionPoints = 0; // as ComputerTurn left it, before the board scores
    std::int32_t turnTotal = 0;
    std::uint64_t draws = 0; // random values the choice drew
};

// Plays the real ComputerTurn and ThrowDice with the faces of each throw set
// from a script: the ScatterDice hook, which ThrowDice calls right after it
// rolled, puts the scripted faces in place and seeds the generator so that
// the choice draws the wanted coin or margin. Once the script is used up,
// every throw shows faces that score nothing.
class ScriptedTurnTest : public testing::Test {
  protected:
    std::deque<ScriptedThrow> script;
    // T throw shown, C choice shown, E turn settled (score board), r calendar reading.
    std::string events;
    std::vector<ChoiceSeen> choices;
    std::vector<int> winners;

    void SetUp() override {
        Game = GameState{};
        // Each pause of one second shows as its two readings of a calendar
        // that moves on a second at every reading.
        Game.Delay = 1;
        Hooks = EngineHooks{};
        clocks.emplace(
            [this](int reading) {
                events += 'r';
                return std::int64_t{1000} + reading;
            },
            [](int) { return std::chrono::milliseconds{0}; });
        Hooks.ScatterDice = [this] { throwScripted(); };
        Hooks.DrawDiceTable = [this] { drawDiceTable(); };
        Hooks.DrawScoreBoard = [this] { events += 'E'; };
        Hooks.EndOfRoundCheck = EndOfRoundCheck;
        Hooks.UpdateStatistics = [this](int winner) { winners.push_back(winner); };
        Hooks.ComputerTurn = ComputerTurn;
    }

    void TearDown() override {
        Hooks = EngineHooks{};
        clocks.reset();
    }

    // Seat 0, a computer followed by a human, is about to throw with `banked`
    // points of earlier throws and the dice marked 'k' in `faces` kept aside.
    // Without kept dice and with points banked, all five were aside (hot dice).
    static void PrepareThrow(std::int32_t banked, const std::string& faces) {
        Game.PlayerKind = {Computer, Human, NoPlayer, NoPlayer};
        Game.MissesLeft = {5, 5, 5, 5};
        Game.GameRunning = 1;
        Game.RoundCounter = 1;
        Game.CurrentPlayer = 0;
        Game.DieState.fill(OnTable);
        Game.AsideSlots.fill(EmptySlot);
        Game.MustThrow = banked == 0 ? 1 : 0;
        if (banked > 0) {
            // The last die put aside is a 5 in its slot; ThrowDice banks it.
            int lastAside = DiceCount - 1;
            for (int i = 0; i < DiceCount; ++i) {
                if (faces[i] == 'k' || faces.find('k') == std::string::npos)
                    Game.DieState[i] = KeptAside;
                if (faces[i] == 'k') lastAside = i;
            }
            Game.DieState[lastAside] = PutAside;
            Game.DieFace[lastAside] = 5;
            Game.AsideSlots[lastAside] = lastAside;
            Game.TurnTotal = banked - SingleFivePoints;
        }
        ScoreAsideDice();
    }

    // After each choice: 'A' when the computer threw again, 'S' when it ended the turn.
    std::string Decisions() const {
        std::string decisions;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] != 'C') continue;
            const std::size_t next = events.find_first_of("TE", i);
            decisions += next != std::string::npos && events[next] == 'T' ? 'A' : 'S';
        }
        return decisions;
    }

  private:
    std::optional<FakeClocks> clocks;
    bool throwShown = true;

    void throwScripted() {
        if (script.empty()) {
            setTableFaces("23462");
            SeedRandom(0);
        } else {
            const ScriptedThrow next = script.front();
            script.pop_front();
            for (int i = 0; i < DiceCount; ++i)
                EXPECT_EQ(Game.DieState[i], next.faces[i] == 'k' ? KeptAside : OnTable)
                    << "die " << i;
            setTableFaces(next.faces);
            SeedRandom(next.draw ? SeedGiving(*next.draw) : 0);
        }
        throwShown = false;
    }

    static void setTableFaces(const std::string& faces) {
        for (int i = 0; i < DiceCount; ++i)
            if (Game.DieState[i] == OnTable) Game.DieFace[i] = faces[i] - '0';
    }

    void drawDiceTable() {
        if (!throwShown) {
            throwShown = true;
            events += 'T';
        } else if (Game.MustThrow == 0) {
            events += 'C';
            ChoiceSeen seen;
            for (std::int32_t die : Game.AsideSlots)
                seen.slots += die == EmptySlot ? '.' : static_cast<char>('0' + die);
            for (DieStatus state : Game.DieState)
                seen.left += state == OnTable ? 1 : 0;
            seen.selectionPoints = Game.SelectionPoints;
            seen.turnTotal = Game.TurnTotal;
            seen.draws = RandomDrawCount();
            choices.push_back(seen);
        }
        ScoreAsideDice();
    }
};
