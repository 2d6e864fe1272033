// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include <ctime>

namespace {
std::int64_t systemCalendarSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

// The epoch of steady_clock is arbitrary, so only the difference between two readings means
// anything.
std::chrono::milliseconds systemMonotonicTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
} // namespace

// Filled from the start, so the clocks can be read without a call to UseSystemClocks first.
std::function<std::int64_t()> CalendarSeconds = systemCalendarSeconds;
std::function<std::chrono::milliseconds()> MonotonicTime = systemMonotonicTime;

void UseSystemClocks() {
    CalendarSeconds = systemCalendarSeconds;
    MonotonicTime = systemMonotonicTime;
}
