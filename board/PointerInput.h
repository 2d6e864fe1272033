// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

enum class MouseButton { Left, Right, Middle };

// The main window's pointer events, in client coordinates. They change only the
// aside dice and redraw them through the DrawDiceTable hook.
void PointerMoved(int x, int y);
void PointerPressed(MouseButton button, int x, int y);
// Puts the table die under the last pointer position into the first empty slot.
void PutAsideShortcut();

// What a left click does on that table die or slot, and the put-aside shortcut
// for that die: the keyboard reaches the same moves without a position.
void ClickTableDie(int die);
void ClickSlot(int slot);
void PutDieAside(int die);
