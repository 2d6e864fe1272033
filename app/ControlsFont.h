// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The font of the windows' controls: a sans face at 11 pixels character
// height, which is what the original's 8-point font had at 96 dots per inch.
QFont ControlsFont();
