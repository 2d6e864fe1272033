// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Best play for Rollamo: what to put aside and whether to throw again.
//
// Two policies. The points policy maximises the points a turn banks on
// average; it needs no table and serves any number of seats. The win policy
// maximises the chance to win a two-seat game against an opponent who plays
// the same way; it reads a WinTable, which is computed once (seconds on many
// cores, a minute or two on one) and kept in the user's cache folder.
//
// Everything here is plain C++ without Qt. A WinTable is immutable once made
// and may be shared between threads.

#include "GameState.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class WinTable;

// A move after a throw: which dice of the last throw lie aside, and whether to
// throw again or end the turn. Before the turn's first throw the only move is
// to throw, with nothing aside.
struct TurnMove {
    std::array<bool, DiceCount> aside{}; // by die index; only OnTable or PutAside dice
    bool throwAgain = true;

    friend bool operator==(const TurnMove&, const TurnMove&) = default;
};

// What a move (or the best move) is worth from the position it is made in.
struct MoveValue {
    double expectedTurnPoints = 0;   // points the turn banks on average under the points policy
    std::optional<double> winChance; // chance that the seat on turn wins; two seats with a table
};

struct Advice {
    TurnMove move;            // the best move now
    bool byWinPolicy = false; // the move maximises the chance to win, not the expected points
    // Of the position now, with the best play from here: the expected turn points of the
    // points policy and, for a two-seat game with a table, the chance to win. The chance
    // after another move is EvaluateMove(game, thatMove, table).winChance.
    MoveValue now;
};

// Advice for the seat on turn of `game`, a game in progress. With a table and
// exactly two taken seats the win policy decides (the lower seat plays first
// in every round); otherwise, or when the game lies outside what the table
// covers, the points policy does. Needs a state the engine can reach: the dice
// of the last throw OnTable or PutAside, the aside slots agreeing with them.
Advice Advise(const GameState& game, const WinTable* table);

// The value of making `move` now, by the same rules. A move the engine would
// refuse (nothing that counts aside before a throw, all five aside at the end
// of a turn) is worth nothing: 0 points and a chance of 0.
MoveValue EvaluateMove(const GameState& game, const TurnMove& move, const WinTable* table);

// Whether the engine accepts `move` in `game`: ThrowDice after the move is made
// for a throw, NextPlayer for the end of the turn.
bool IsLegalMove(const GameState& game, const TurnMove& move);

// Points a fresh turn banks on average under the points policy.
double FreshTurnExpectedPoints();

// How the last solve went.
struct SolveReport {
    std::uint64_t states = 0; // positions at the start of a turn whose value was iterated
    int sweeps = 0;           // passes over them until the largest change fell below the tolerance
    double lastChange = 0;    // the largest change in the last sweep
};

// The solved two-seat game: the chance to win of the seat on turn at the start
// of every turn, and of seat 1's last turn after seat 0 has reached 10000.
class WinTable {
  public:
    ~WinTable();
    WinTable(const WinTable&) = delete;
    WinTable& operator=(const WinTable&) = delete;

    // The chance that the first seat wins a new game.
    double FirstSeatWinChance() const;
    // The chance that the seat on turn wins, at the start of its turn. `seat` is 0 for the
    // seat that plays first in every round; scores and misses are by that seat numbering.
    double TurnStartWinChance(int seat, std::array<std::int32_t, 2> scores,
                              std::array<std::int32_t, 2> missesLeft) const;
    const SolveReport& Report() const;

    struct Data; // the tables themselves, see WinTableData.h
    explicit WinTable(std::unique_ptr<Data> data);
    const Data& Tables() const { return *data; }

  private:
    std::unique_ptr<Data> data;
};

struct SolveOptions {
    unsigned threads = 1; // the result is the same for any number
    // Called on the solving thread now and then with the fraction done, 0 to 1.
    std::function<void(double fraction)> progress;
    // Set (from any thread) to stop the solve; ComputeWinTable then returns nothing soon.
    const std::atomic<bool>* cancel = nullptr;
};

// Solves the two-seat game. Returns nothing when cancelled.
std::unique_ptr<WinTable> ComputeWinTable(const SolveOptions& options);

// $XDG_CACHE_HOME/rollamo/win-table.bin, with ~/.cache in place of a variable
// that is unset, empty or not an absolute path. Empty when neither gives a folder.
std::filesystem::path DefaultWinTablePath();

enum class TableStatus {
    Loaded,
    Missing, // no file
    Stale,   // written by another version of the rules or of the file format
    Damaged, // truncated, wrong size, bad checksum or unreadable
};

struct LoadedTable {
    std::unique_ptr<WinTable> table; // set only when status is Loaded
    TableStatus status = TableStatus::Missing;
    std::string error; // why the file was not used, for a message
};

// Reads and checks a table file; a file that is not exactly right is never used.
LoadedTable LoadWinTable(const std::filesystem::path& path);

// Writes the table in a temporary file beside `path` and renames it into place,
// creating the folder when missing. Returns false with `error` set on failure.
bool SaveWinTable(const WinTable& table, const std::filesystem::path& path, std::string& error);
