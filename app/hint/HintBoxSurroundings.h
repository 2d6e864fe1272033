// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HintBoxPlace.h"

class QWidget;

// Where the game window and its board lie now, for placing the hint box;
// board is the window's client area.
HintBoxSurroundings HintBoxSurroundingsOf(const QWidget& game, const QWidget& board);
