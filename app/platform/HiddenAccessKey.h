// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAction;
class QMenu;

// In the open menu, the letter chooses the item as its access key would,
// without an underline that would change the item's look.
void AddHiddenAccessKey(QMenu& menu, QAction& item, const QString& letter);
