// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int SeatCount = 4;
constexpr int DiceCount = 5;
constexpr int SlotCount = 5;
constexpr std::int32_t EmptySlot = -1;
constexpr std::int32_t NoDie = -1;

enum DieStatus : std::int32_t {
    NotThrown = 0, // before the first game: neither drawn nor hit
    OnTable = 1,
    PutAside = 2,
    KeptAside = 3,
};

enum SeatKind : std::int32_t {
    Human = 0,
    Computer = 1,
    NoPlayer = 2,
};

// Everything about the game in one record. Every subsystem reads and writes
// the fields directly; see Game below for the one instance.
struct GameState {
    std::array<std::string, SeatCount> PlayerNames{};
    std::array<SeatKind, SeatCount> PlayerKind{NoPlayer, NoPlayer, NoPlayer, NoPlayer};
    std::array<std::int32_t, SeatCount> Scores{};
    std::array<std::int32_t, SeatCount> MissesLeft{};

    std::int32_t CurrentPlayer = 0;
    std::int32_t RoundCounter = 0;

    std::array<std::int32_t, DiceCount> DieFace{};
    std::array<DieStatus, DiceCount> DieState{};
    std::array<std::int32_t, DiceCount> DieX{};
    std::array<std::int32_t, DiceCount> DieY{};
    std::array<std::int32_t, SlotCount> AsideSlots{EmptySlot, EmptySlot, EmptySlot, EmptySlot,
                                                   EmptySlot};
    std::int32_t SelectedDie = NoDie;

    std::int32_t SelectionPoints = 0;
    std::int32_t TurnTotal = 0;
    std::int32_t GameRunning = 0;
    std::int32_t MustThrow = 0;
    std::int32_t AllAsideCount = 0;

    std::int32_t Delay = 0;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The one game of this thread. The program runs everything on its one
// user-interface thread; the simulator gives each worker thread a game of its own.
// Outside GameState.cpp every use of Game calls a function that checks that
// it was set up, so code that uses it many times takes a reference to it first.
extern thread_local GameState Game;

constexpr bool IsSeat(std::int32_t seat) { return seat >= 0 && seat < SeatCount; }
constexpr bool IsDie(std::int32_t die) { return die >= 0 && die < DiceCount; }

// True when every die is PutAside or KeptAside.
bool AllDiceAside();
