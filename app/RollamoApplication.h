// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starts the program: the application, the main window with its dialogs, the
// event loop. Returns the exit code once the main window has closed.
int RunRollamo(int argc, char** argv);
