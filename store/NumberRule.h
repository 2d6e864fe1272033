// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

// The leading decimal number of text (blanks, sign, digits, fraction, exponent),
// rounded down and saturated to 32 bits; 0 when text does not begin with one.
// Hexadecimal, infinity and not-a-number are not decimal numbers and give 0.
std::int32_t SettingNumber(std::string_view text);
