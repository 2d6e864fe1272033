// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Canvas;

// The whole board, as the main window's paint event draws it from GameState.
void PaintBoard(Canvas& canvas);

// The aside slots' contents, the table dice and the turn points box. Re-scores
// the slots on the way (ScoreAsideDice).
void DrawDiceTable(Canvas& canvas);

// The die is on the board now: on the table after a throw, or in its slot.
bool DieDrawn(int die);

// Names, scores and misses left of every taken seat, the seat on turn in white.
void DrawScoreBoard(Canvas& canvas);

// Ending the turn now would score: something put aside since the last throw,
// and enough points. The turn points are black then, red before.
bool TurnPointsBankable();
