// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpertSetting.h"

#include "SettingsFile.h"

#include <string>

namespace {
constexpr int NumberCapacity = 10;
}

bool ReadExpertSetting() {
    return ReadSettingNumber("Game", "Expert", "0", NumberCapacity) == 1;
}

void WriteExpertSetting(bool ticked) {
    // Unticked is written as 0 rather than skipped, so that a 1 stored earlier does not tick it
    // again.
    WriteSetting("Game", "Expert", std::to_string(ticked ? 1 : 0));
}
