// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdio>

// A one-line bar of a solve's progress with its rate and the time left,
// redrawn in place a few times a second and removed when done.
class SolveProgressBar {
  public:
    explicit SolveProgressBar(std::FILE* out);
    ~SolveProgressBar();
    SolveProgressBar(const SolveProgressBar&) = delete;
    SolveProgressBar& operator=(const SolveProgressBar&) = delete;

    void Show(double fraction);

    // Only a terminal shows one.
    static bool Wanted(std::FILE* out);

  private:
    std::FILE* out;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::time_point lastDrawn{};
};
