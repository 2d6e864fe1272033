// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class WinTable;

// ComputerTurn by the strategy: the win policy with table in a two-seat game,
// the points policy otherwise or while table is null. It draws no random
// number of its own.
void ExpertComputerTurn(const WinTable* table);
