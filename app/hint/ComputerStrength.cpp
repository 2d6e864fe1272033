// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerStrength.h"

#include "SettingsFile.h"

#include <algorithm>
#include <string>

namespace {
constexpr int ValueCapacity = 10;
constexpr std::string_view Section = "Game";
constexpr std::string_view Key = "Strength";
// The key of the tick that the strength took the place of.
constexpr std::string_view ExpertTickKey = "Expert";
} // namespace

ComputerStrength ReadStrengthSetting() {
    const std::string stored = ReadSetting(Section, Key, "", ValueCapacity);
    if (stored.empty())
        return ReadSettingNumber(Section, ExpertTickKey, "0", ValueCapacity) == 1
                   ? ComputerStrength::Expert
                   : ComputerStrength::Classic;
    const auto known = std::ranges::find(StrengthNames, stored, &StrengthName::stored);
    return known == StrengthNames.end() ? ComputerStrength::Classic : known->strength;
}

void WriteStrengthSetting(ComputerStrength strength) {
    const auto name = std::ranges::find(StrengthNames, strength, &StrengthName::strength);
    WriteSetting(Section, Key, name->stored);
}
