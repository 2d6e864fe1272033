// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;

// Return and Enter press the button while it has the keyboard focus, as Space
// does. Buttons in a dialog do this by themselves; elsewhere Qt would have to
// make them default buttons, which changes their look.
void ReturnPresses(QPushButton& button);
