// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatNames.h"

// Makes the settings key for a seat counted from 0, and cuts a typed name to length.
std::string NameKey(int seat) {
    return "Player" + std::to_string(seat + 1);
}

std::string TakeName(const QString& text) {
    qsizetype end = 0;
    for (int taken = 0; taken < MaxNameLength && end < text.size(); ++taken) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        // With 49 or more surrogate pairs, end stops at 98.
        end += pair ? 2 : 1;
    }
    return text.first(end).toStdString();
}
