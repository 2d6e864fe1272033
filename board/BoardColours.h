// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

// Names the solid colours that the board's painting code, its dice pictures and its frame bars
// share.
constexpr Rgb TableGreen{0, 128, 0};
constexpr Rgb Lime{0, 255, 0};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb DarkGrey{128, 128, 128};
constexpr Rgb LightGrey{192, 192, 192};
