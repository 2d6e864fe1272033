// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Expert" in [Game]: whether Expert Computer is ticked. Only a stored 1 (by the
// number rule) ticks it; a missing key and every other value keep the classic
// computer, which stays the default.
bool ReadExpertSetting();
void WriteExpertSetting(bool ticked);
