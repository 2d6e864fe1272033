// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatNames.h"

#include <gtest/gtest.h>

namespace {
// A character here is a code point, not a UTF-16 unit. The die takes two units, so 49 of them are
// first(98); with the x in front 48 dice are left, 96 units. Cutting by units would keep too few
// dice and could split one.
TEST(SeatNamesTest, TakeNameKeepsAtMost49Characters) {
    const QString ascii = QString("abcdefghij").repeated(6);
    const QString accented = QString(QChar(0x00E9)).repeated(60);
    const QString emoji =
        QString::fromUtf8("\xF0\x9F\x8E\xB2").repeated(60); // game die, two UTF-16 units
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {"Anna", "Anna"},
        {ascii.first(49), ascii.first(49)},
        {ascii, ascii.first(49)},
        {accented, accented.first(49)},
        {emoji, emoji.first(98)},
        {"x" + emoji, "x" + emoji.first(96)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TakeName(c.text), c.expected.toStdString());
    }
}
} // namespace
