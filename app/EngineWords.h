// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

// A message of the game's commands (a refused throw, the winner) in the
// language in use. A text the table does not know is shown as it came.
QString TranslatedWarning(const std::string& text);
