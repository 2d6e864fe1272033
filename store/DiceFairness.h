// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

constexpr int DieFaces = 6;

// How often each face came up, 1 to 6 at indices 0 to 5.
using FaceTally = std::array<std::uint64_t, DieFaces>;

std::uint64_t ThrownDice(const FaceTally& tally);

// Pearson's chi-square test of a tally against fair dice, a sixth for every
// face, with its five degrees of freedom.
struct Fairness {
    double chiSquare = 0;
    // The chance that fair dice give a tally at least this uneven: 1 for a
    // perfectly even one, near 0 for one that fair dice hardly ever give.
    double pValue = 1;
};

// For a tally of at least one die.
Fairness FairnessOf(const FaceTally& tally);
