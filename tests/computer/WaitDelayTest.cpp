#include "ComputerTurn.h"
#include "FakeClocks.h"
#include "GameState.h"

#include <gtest/gtest.h>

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
} // namespace
