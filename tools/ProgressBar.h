// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

// A one-line bar of games played, redrawn in place a few times a second and
// removed when done.
class ProgressBar {
  public:
    ProgressBar(std::FILE* out, std::uint64_t total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Advance(std::uint64_t games);

    // Only a long run on a terminal shows one.
    static bool Wanted(std::FILE* out, std::uint64_t total);

  private:
    std::FILE* out;
    std::uint64_t total;
    std::uint64_t done = 0;
    std::chrono::steady_clock::time_point lastDrawn{};
};
