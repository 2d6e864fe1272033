// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceFairness.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace {
// The chance that a chi-square of five degrees of freedom reaches x: for an odd
// number of degrees the incomplete gamma function has this closed form.
double chiSquareFiveTail(double x) {
    return std::erfc(std::sqrt(x / 2)) +
           std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2) * (1 + x / 3);
}
} // namespace

std::uint64_t ThrownDice(const FaceTally& tally) {
    return std::accumulate(tally.begin(), tally.end(), std::uint64_t{0});
}

Fairness FairnessOf(const FaceTally& tally) {
    const double expected = static_cast<double>(ThrownDice(tally)) / DieFaces;
    Fairness fairness;
    for (const std::uint64_t count : tally) {
        const double off = static_cast<double>(count) - expected;
        fairness.chiSquare += off * off / expected;
    }
    fairness.pValue = chiSquareFiveTail(fairness.chiSquare);
    return fairness;
}
