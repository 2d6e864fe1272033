// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinTableCache.h"

Rules WinTableRules(const Rules& rules) {
    return rules;
}
