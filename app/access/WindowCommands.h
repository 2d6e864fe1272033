// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyFocus.h"

#include <optional>

// What the screen-reader side asks of the game window, so that it needs none
// of the window's own classes.
class WindowCommands {
  public:
    virtual ~WindowCommands() = default;

    // The die or slot the keys act on, while the board has the keyboard focus.
    virtual std::optional<FocusTarget> Focused() = 0;
    // False while a computer seat pauses: a press that comes through the
    // accessibility bus, which no input filter sees, must not act then.
    virtual bool TakesCommands() = 0;
};
