// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// The calendar time in whole seconds, as time() gives it. It paces the
// computer's pauses and seeds the random generator at start-up. Replaceable,
// so that tests need not wait for real seconds.
extern std::function<std::int64_t()> CalendarSeconds;

// Time that only ever moves forward (the calendar can be set back). Bounds the
// computer's pauses; replaceable like CalendarSeconds.
extern std::function<std::chrono::milliseconds()> MonotonicTime;

// Puts the system clocks back in place of any replacement.
void UseSystemClocks();
