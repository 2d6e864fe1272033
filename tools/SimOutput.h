// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SimGame.h"

#include <string>

// "seed=.. rounds=.. winner=.. scores=.. misses=.. faces=.. x=.. y=.. draws=.."
std::string GameLine(const GameRecord& record);

// "throw seat=.. faces=.. states=.." or "turn seat=.. scored=.. failed=.. score=.. misses=.."
std::string TraceLine(const TraceEvent& event);

// The game's trace lines, if it kept any, then its game line, each ended by a newline.
void AppendGame(std::string& out, const GameRecord& record);
