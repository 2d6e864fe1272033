// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Has changed() run first in each engine hook that shows a change of the board
// (the table, the slots, the turn points, the score board). Wraps the hooks
// installed now, so install it after them.
void WatchBoardChanges(const std::function<void()>& changed);
