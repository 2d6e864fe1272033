// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlsFont.h"

namespace {
constexpr int ControlsFontPixels = 11;
}

QFont ControlsFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(ControlsFontPixels);
    return font;
}
