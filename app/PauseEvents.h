// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handles what has come in while a computer seat pauses, so that the window
// still answers: exposes and repaints, moves and resizes, the window manager's
// ping, close requests and the keys that end the program (QuitKeys.h). All
// other mouse, key and shortcut input is dropped, so that no
// command runs in the middle of a computer turn; pointer moves, which only
// record where the pointer is, are not. Only a box opened meanwhile (the close
// question) takes input, as its modality allows.
void HandleEventsDuringPause();

// True while HandleEventsDuringPause runs, and in a box opened from there. The
// buttons and menu items refuse their commands then: a screen reader or other
// assistive tool presses them through the accessibility bus, which no input
// filter sees.
bool HandlingEventsDuringPause();
