// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// rollamo.ini under $XDG_CONFIG_HOME/rollamo (~/.config/rollamo when unset).
// Every use reads or writes one key; failures are silent.

// The stored value, or defaultValue when the file, section or key is missing;
// either way at most capacity - 1 characters.
std::string ReadSetting(std::string_view section, std::string_view key,
                        std::string_view defaultValue, int capacity);

// ReadSetting, then the leading decimal number rounded down, as a 32-bit integer.
std::int32_t ReadSettingNumber(std::string_view section, std::string_view key,
                               std::string_view defaultValue, int capacity);

// Stores text, without its outer blanks, as the value of key, changing no other
// line of the file.
void WriteSetting(std::string_view section, std::string_view key, std::string_view text);
