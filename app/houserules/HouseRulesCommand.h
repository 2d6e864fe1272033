// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <QString>

#include <functional>

class THouseRulesDialog;

// Options > House Rules...: shows the rules stored for the next new game and
// stores what OK leaves. A running game keeps the rules it started with.
void HouseRulesCommand(THouseRulesDialog& dialog);

// Shows the dialog modally; tests put their own in its place.
extern std::function<void(THouseRulesDialog&)> ShowRulesDialog;

// The rules of the game being played, or else those stored for the next one:
// the statistics shown and reset are those of these rules.
Rules RulesInForce();

// "Rollamo", or "Rollamo - house rules" while a game under house rules runs.
QString GameWindowTitle();
