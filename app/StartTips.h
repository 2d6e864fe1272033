// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// While no game runs, a pointer resting on `button` shows how to start one;
// during a game it shows nothing, as before.
void ShowStartTip(QWidget& button);
