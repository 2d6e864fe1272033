// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Canvas;

// Puts the five dice at their start places.
void SetStartPlaces();

// Erases the five dice at their old places (when a canvas is given) and gives
// all five new table places, apart from each other, drawn from NextRandom.
void ScatterDice(Canvas* canvas);

// The OnTable die whose hit area holds the point, or -1.
int TableDieAt(int x, int y);

// The aside slot whose hit area holds the point, or -1.
int SlotAt(int x, int y);
