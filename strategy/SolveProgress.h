// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a two-seat solve shares with whoever waits for it: when it is done, and
// whether it is to stop.

#include "Strategy.h"

#include <algorithm>
#include <cmath>

// Sweeps go on until what the changes still to come would add up to, were they to
// shrink at the rate of the last two, is a quarter of this, and the last change is
// within twice it: slowly shrinking changes (a small penalty, say) need more
// sweeps, and quickly shrinking ones stop as soon as what is left is that small.
constexpr double SolveTolerance = 1e-9;
constexpr double LastChangeAllowed = 2 * SolveTolerance;
inline bool SolveConverged(double change, double previous) {
    if (change == 0) return true;
    if (change >= LastChangeAllowed || previous <= 0 || change >= previous) return false;
    const double rate = change / previous;
    return change * rate / (1 - rate) < SolveTolerance / 4;
}
constexpr int MostSweeps = 10000;
// Shares of the progress bar before the sweeps.
constexpr double LastTurnsShare = 0.03;
constexpr double PastGoalShare = 0.02;

class SolveProgress {
  public:
    explicit SolveProgress(const SolveOptions& o) : options(o) {}
    bool Cancelled() const { return options.cancel && options.cancel->load(); }
    // Never back.
    void Report(double fraction) {
        shown = std::max(shown, std::min(fraction, 1.0));
        if (options.progress) options.progress(shown);
    }

  private:
    const SolveOptions& options;
    double shown = 0;
};

// How many sweeps the solve will take, judged from how fast the changes shrink.
inline double ExpectedSweeps(int done, double change, double previous) {
    if (done < 2 || previous <= 0 || change <= 0 || change >= previous) return done + 10;
    const double rate = change / previous;
    return done + std::max(0.0, std::log(SolveTolerance / change) / std::log(rate));
}
