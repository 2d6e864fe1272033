// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Once a turn has what it needs (the minimum, and the 10000 of the winner
// check where that matters), the best play ends it at the first throw that
// allows it. These are the figures of a turn played on that way.

// The chance that a turn about to throw `dice` dice scores when it ends at the
// first chance (throwing on only when it must).
double ChanceToScoreEndingAtOnce(int dice);
