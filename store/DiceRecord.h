// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceFairness.h"

// The faces of every die thrown in the games since the statistics were last
// reset, in [DiceRecord] of the settings file: Face1 to Face6.
FaceTally ReadDiceRecord();
// Adds a game's faces to the record.
void AddToDiceRecord(const FaceTally& game);
void ResetDiceRecord();
