// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "SimOptions.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

using DiceNumbers = std::array<std::int32_t, DiceCount>;
using SeatNumbers = std::array<std::int32_t, SeatCount>;

// An accepted throw, as the dice lie right after it.
struct ThrowSeen {
    int seat = 0;
    DiceNumbers faces{};
    DiceNumbers states{};
};

// A settled turn: what the seat's score and misses became.
struct TurnSeen {
    int seat = 0;
    std::int32_t scored = 0; // points added, 0 when the turn failed
    bool failed = false;
    std::int32_t score = 0;
    std::int32_t misses = 0;
};

using TraceEvent = std::variant<ThrowSeen, TurnSeen>;

struct GameRecord {
    std::uint32_t seed = 0;
    std::int32_t rounds = 0;
    int winner = -1;
    SeatNumbers scores{};
    SeatNumbers misses{};
    DiceNumbers faces{};
    DiceNumbers x{};
    DiceNumbers y{};
    std::uint64_t draws = 0;
    std::uint64_t turns = 0;
    std::uint64_t failedTurns = 0;
    std::vector<TraceEvent> trace; // filled only when asked for
};

class WinTable;

// How the Computer seats play, and the expert's table for two-seat games (may be null).
struct SeatPlayers {
    SeatPlays plays{};
    const WinTable* table = nullptr;
};

// Plays one whole game of the given seats on this thread's game, without
// drawing and without pauses.
GameRecord PlayGame(std::uint32_t seed, const SeatKinds& seats, bool keepTrace,
                    const SeatPlayers& players = {});
