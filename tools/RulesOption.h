// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rules.h"
#include "RulesText.h"

#include <optional>
#include <string>

// The tools' --rules LIST: goal=N, bank=N, entry=N, penalty=NxP or
// penalty=none, winner=lowest|highest, separated by commas; a rule not named
// keeps its default. Sets `error` (one line, naming the rule) and returns
// nothing when a rule is unknown, or its value is not one a table may choose.
std::optional<Rules> ParseRulesList(const std::string& list, std::string& error);

// Help text lines that describe --rules, for both tools.
extern const char* const RulesOptionHelp;
