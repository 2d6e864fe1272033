// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerTurn.h"
#include "FakeClocks.h"
#include "GameState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {
class WaitDelayTest : public testing::Test {
  protected:
    void SetUp() override { Game = GameState{}; }
};

TEST_F(WaitDelayTest, NoDelayReturnsAtOnceWithoutReadingTheClocks) {
    // So neither a calendar set back nor a stuck one can hold the game.
    FakeClocks clocks([](int) { return 1000; }, [](int) { return 0ms; });
    Game.Delay = 0;
    WaitDelay();
    EXPECT_TRUE(clocks.calendarReadings.empty());
    EXPECT_TRUE(clocks.monotonicReadings.empty());
}

TEST_F(WaitDelayTest, TwoSecondsEndAsSoonAsTheSecondsCountHasMovedOnByTwo) {
    // A third of a second per reading; the monotonic clock hardly moves, so
    // only the calendar can end the wait.
    FakeClocks clocks([](int reading) { return 100 + reading / 3; },
                      [](int reading) { return std::chrono::milliseconds(reading); });
    Game.Delay = 2;
    WaitDelay();
    ASSERT_GE(clocks.calendarReadings.size(), 2U);
    EXPECT_EQ(clocks.calendarReadings.back(), 102);
    EXPECT_EQ(clocks.calendarReadings.end()[-2], 101);
}

TEST_F(WaitDelayTest, ACalendarSetBackEndsTheWaitAfterTheDelayHasPassed) {
    // The calendar goes back an hour after the first reading and stays there.
    FakeClocks clocks([](int reading) { return reading == 0 ? 5000 : 1400; },
                      [](int reading) { return 250ms * reading; });
    Game.Delay = 2;
    WaitDelay();
    const auto waited = clocks.monotonicReadings.back() - clocks.monotonicReadings.front();
    EXPECT_EQ(waited, 2000ms);
}

// A third of a second per reading, as above; what DuringPause does may take longer.
struct PauseCase {
    const char* name;
    std::int32_t delay;
    std::int64_t secondsInsidePause; // the calendar moves on by this in each DuringPause
    std::size_t pauseCalls;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class DuringPauseTest : public WaitDelayTest, public testing::WithParamInterface<PauseCase> {
  protected:
    void TearDown() override { DuringPause = nullptr; }
};

TEST_P(DuringPauseTest, IsCalledBetweenReadingsWhilePausing) {
    std::int64_t passedInsidePause = 0;
    FakeClocks clocks([&](int reading) { return 100 + reading / 3 + passedInsidePause; },
                      [](int) { return 0ms; });
    std::vector<std::size_t> readingsBefore;
    DuringPause = [&] {
        readingsBefore.push_back(clocks.calendarReadings.size());
        passedInsidePause += GetParam().secondsInsidePause;
    };
    Game.Delay = GetParam().delay;
    WaitDelay();
    ASSERT_EQ(readingsBefore.size(), GetParam().pauseCalls);
    // Only once the second reading has shown that the pause goes on.
    for (std::size_t readings : readingsBefore)
        EXPECT_GE(readings, 2U);
}

// Closing the window during a computer's pause drops the game: the pause ends there.
TEST_F(DuringPauseTest, AGameDroppedInThePauseEndsIt) {
    FakeClocks clocks([](int reading) { return 100 + reading / 3; }, [](int) { return 0ms; });
    std::size_t pauseCalls = 0;
    DuringPause = [&] {
        ++pauseCalls;
        Game.GameRunning = 0;
    };
    Game.GameRunning = 1;
    Game.Delay = 2;
    WaitDelay();
    EXPECT_EQ(pauseCalls, 1U);
    EXPECT_EQ(clocks.calendarReadings.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, DuringPauseTest,
    // Each pause handles events once more when it is over, so that a click
    // that came in late in it is not left to act after it.
    testing::Values(PauseCase{"NoDelayHandlesNothing", 0, 0, 0},
                    PauseCase{"TwoSecondsHandleEventsAtEachReadingAndAtTheEnd", 2, 0, 6},
                    // A close question answered after a minute: the pause is over.
                    PauseCase{"ALongQuestionEndsThePause", 2, 60, 2}),
    [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });
} // namespace
