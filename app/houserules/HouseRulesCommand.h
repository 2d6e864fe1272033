// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class THouseRulesDialog;

// Options > House Rules...: shows the rules stored for the next new game and
// stores what OK leaves. A running game keeps the rules it started with.
void HouseRulesCommand(THouseRulesDialog& dialog);

// Shows the dialog modally; tests put their own in its place.
extern std::function<void(THouseRulesDialog&)> ShowRulesDialog;

// "Rollamo", or "Rollamo - house rules" while a game under house rules runs.
QString GameWindowTitle();
