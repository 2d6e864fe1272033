// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// `chosen` when `take` holds, else `kept`, computed rather than branched on:
// the game's choices follow the random faces, so a branch on them would
// often be mispredicted.
constexpr std::int32_t PickWithoutBranch(bool take, std::int32_t chosen, std::int32_t kept) {
    const std::int32_t mask = -static_cast<std::int32_t>(take);
    return (chosen & mask) | (kept & ~mask);
}
