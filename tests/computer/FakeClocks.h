// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// Replaces both clocks for one test and puts the system clocks back afterwards.
// Every reading is recorded.
class FakeClocks {
  public:
    using Calendar = std::function<std::int64_t(int reading)>;
    using Monotonic = std::function<std::chrono::milliseconds(int reading)>;

    FakeClocks(Calendar calendar, Monotonic monotonic) {
        CalendarSeconds = [this, calendar] {
            calendarReadings.push_back(calendar(static_cast<int>(calendarReadings.size())));
            return calendarReadings.back();
        };
        MonotonicTime = [this, monotonic] {
            monotonicReadings.push_back(monotonic(static_cast<int>(monotonicReadings.size())));
            return monotonicReadings.back();
        };
    }
    ~FakeClocks() { UseSystemClocks(); }
    FakeClocks(const FakeClocks&) = delete;
    FakeClocks& operator=(const FakeClocks&) = delete;

    std::vector<std::int64_t> calendarReadings;
    std::vector<std::chrono::milliseconds> monotonicReadings;
};
