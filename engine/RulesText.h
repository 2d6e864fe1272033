// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <string>
#include <string_view>

// The words of a rule set written out, as the tools read it and as the
// statistics of a house rule set are named.
constexpr std::string_view NoPenaltyText = "none";
constexpr std::string_view LowestWinsText = "lowest";
constexpr std::string_view HighestWinsText = "highest";

// The whole rule set, e.g. "goal=10000,bank=350,entry=0,penalty=5x1000,winner=lowest".
std::string RulesList(const Rules& rules);
