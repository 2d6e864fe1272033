// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's message boxes, each with an empty caption and modal over its
// owner. Replaceable, so that tests can answer them without a human.

// Warning icon, one OK button; returns when it has been closed.
extern std::function<void(QWidget* owner, const QString& text)> ShowWarningBox;

// Question icon, Yes and No; true for Yes.
extern std::function<bool(QWidget* owner, const QString& text)> AskYesNo;

// Puts the real message boxes back in place of any replacement.
void UseRealMessageBoxes();
