// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

// The keys that end the program: Game > End (with its close question) and
// Game > Save and Quit. They act during a computer's pause too, as the window
// manager's close does, where every other key is dropped.
inline const QKeySequence EndKeys(Qt::CTRL | Qt::Key_Q);
inline const QKeySequence SaveAndQuitKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Q);

inline bool IsQuitKey(const QKeySequence& keys) {
    return keys == EndKeys || keys == SaveAndQuitKeys;
}
