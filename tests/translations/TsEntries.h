// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// One text of the program with its translation, as a .ts file holds it.
struct TsEntry {
    QString context;
    QString source;
    QString translation; // for a count of one where the text counts
    bool counts = false;
};

// Every text of the program with its translation into a language ("de").
std::vector<TsEntry> TsEntriesOf(const QString& code);
