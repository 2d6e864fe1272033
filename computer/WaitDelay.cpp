// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"
#include "ComputerTurn.h"
#include "GameState.h"

#include <thread>

namespace {
// Short enough that the wait still ends within a few milliseconds of the second.
constexpr std::chrono::milliseconds ReadingInterval{2};
} // namespace

std::function<void()> DuringPause;

void WaitDelay() {
    const std::int64_t delay = Game.Delay;
    // No pause, so no clock to read: the simulator plays millions of turns.
    if (delay <= 0) return;
    const std::int64_t start = CalendarSeconds();
    if (CalendarSeconds() - delay >= start) return;
    // A calendar set back during the wait would otherwise hold the game for as
    // long as it was set back.
    const std::chrono::milliseconds startTime = MonotonicTime();
    // A game dropped meanwhile (the player closing the window) waits no longer.
    const bool running = Game.GameRunning == 1;
    do {
        if (MonotonicTime() - startTime >= std::chrono::seconds(delay)) break;
        if (DuringPause) DuringPause();
        if (running && Game.GameRunning == 0) return;
        std::this_thread::sleep_for(ReadingInterval);
    } while (CalendarSeconds() - delay < start);
    // Once more at the end: what came in during the pause is handled as the
    // pause handles it, never after it, however late this thread ran on a busy
    // machine. The game may be dropped here too; PauseInRunningGame tells.
    if (DuringPause) DuringPause();
}
