// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedTurnFixture.h"

#include <algorithm>

namespace {
// Two computer seats before a human, with pauses; the program may be closed
// in any of them.
class DroppedGameTest : public ScriptedTurnTest {
  protected:
    void SetUp() override {
        ScriptedTurnTest::SetUp();
        // One second on per reading: each pause handles events once between its
        // readings and once at its end.
        CalendarSeconds = [second = std::int64_t{1000}]() mutable { return second++; };
    }
    void TearDown() override {
        DuringPause = nullptr;
        ScriptedTurnTest::TearDown();
    }

    // Plays seat 0's turn of two throws, then seat 1's, dropping the game in
    // DuringPause call number dropAt (none when it is past the last).
    void play(std::size_t dropAt) {
        Game = GameState{};
        events.clear();
        winners.clear();
        script = {{"13446", Margin(123)}, {"k5523", Margin(0)}};
        PrepareThrow(0, "13446");
        Game.PlayerKind = {Computer, Computer, Human, NoPlayer};
        Game.Delay = 2;
        std::size_t pause = 0;
        DuringPause = [this, dropAt, pause]() mutable {
            events += 'P';
            if (pause++ != dropAt) return;
            Game.GameRunning = 0;
            atDrop = Game;
            drawsAtDrop = RandomDrawCount();
        };
        ComputerTurn();
    }

    GameState atDrop;
    std::uint64_t drawsAtDrop = 0;
};

TEST_F(DroppedGameTest, ATurnEndsInThePauseThatDroppedTheGame) {
    play(SIZE_MAX);
    const std::string whole = events;
    // Seat 0: three throws, the last scoring nothing; then seat 1's failed throw.
    ASSERT_EQ(whole, "PPTPPCPPTPPCPPTPPCPPEPPTPPCPPE");
    const auto pauses = static_cast<std::size_t>(std::ranges::count(whole, 'P'));

    for (std::size_t dropAt = 0; dropAt < pauses; ++dropAt) {
        SCOPED_TRACE("dropped in pause " + std::to_string(dropAt));
        play(dropAt);
        std::size_t end = 0;
        for (std::size_t seen = 0; seen <= dropAt; ++seen)
            end = whole.find('P', end) + 1;
        // Nothing after the pause: no throw, no choice shown, no closing NextPlayer.
        EXPECT_EQ(events, whole.substr(0, end));
        EXPECT_EQ(Game, atDrop);
        EXPECT_EQ(RandomDrawCount(), drawsAtDrop);
        EXPECT_TRUE(winners.empty());
    }
}

} // namespace
