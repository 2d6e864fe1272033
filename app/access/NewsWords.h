// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameNews.h"

#include <QString>

// What a screen reader says of the game, in the language in use: each a
// short sentence, so that one cut off by the next has said its start.
QString ThrowWords(const ThrowNews& news);
QString PutAsideWords(const PutAsideNews& news);
QString TurnPointsWords(std::int32_t points, bool bankable);
// "Cee scores 650, total 4400."
QString TurnEndWords(const TurnEndNews& news);
// "Ann's turn."
QString OnTurnWords(int seat);
// Each taken seat's line of the score board, or that no game runs.
QString SeatLinesWords();
// The turn points on the board now, or that no game runs.
QString TurnPointsNowWords();
