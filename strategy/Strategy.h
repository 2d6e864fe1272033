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
#include "Rules.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Advice for the seat on turn of `game`, a game in progress played by `rules`.
// With a table of those rules and exactly two taken seats the win policy
// decides (the lower seat plays first in every round); otherwise, or when the
// game lies outside what the table covers, the points policy does. Needs a
// state the engine can reach: the dice of the last throw OnTable or PutAside,
// the aside slots agreeing with them.
Advice Advise(const GameState& game, const Rules& rules, const WinTable* table);

// The value of making `move` now, by the same rules. A move the engine would
// refuse (nothing that counts aside before a throw, all five aside at the end
// of a turn) is worth nothing: 0 points and a chance of 0.
MoveValue EvaluateMove(const GameState& game, const Rules& rules, const TurnMove& move,
                       const WinTable* table);

// Whether the engine accepts `move` in `game`: ThrowDice after the move is made
// for a throw, NextPlayer for the end of the turn.
bool IsLegalMove(const GameState& game, const TurnMove& move);

// Points a fresh turn of a seat with points banks on average under the points policy.
double FreshTurnExpectedPoints(const Rules& rules);

// How the last solve went.
struct SolveReport {
    std::uint64_t states = 0; // positions at the start of a turn whose value was iterated
    int sweeps = 0;           // passes over them until the largest change fell below the tolerance
    double lastChange = 0;    // the largest change in the last sweep
};

// The solved two-seat game of one set of rules: the chance to win of the seat on
// turn at the start of every turn, and of seat 1's last turn after seat 0 has
// reached the goal.
class WinTable {
  public:
    ~WinTable();
    WinTable(const WinTable&) = delete;
    WinTable& operator=(const WinTable&) = delete;

    // The chance that the first seat wins a new game.
    double FirstSeatWinChance() const;
    // The chance that the seat on turn wins, at the start of its turn. `seat` is 0 for the
    // seat that plays first in every round; scores and misses are by that seat numbering
    // (misses are not looked at without a penalty).
    double TurnStartWinChance(int seat, std::array<std::int32_t, 2> scores,
                              std::array<std::int32_t, 2> missesLeft) const;
    const SolveReport& Report() const;
    const Rules& SolvedRules() const;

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

// Solves the two-seat game of `rules`. Returns nothing when cancelled.
std::unique_ptr<WinTable> ComputeWinTable(const Rules& rules, const SolveOptions& options);

// $XDG_CACHE_HOME/rollamo/win-table.bin for the game's own rules, a name of their
// own in the same folder for others, with ~/.cache in place of a variable that is
// unset, empty or not an absolute path. Empty when neither gives a folder.
std::filesystem::path DefaultWinTablePath(const Rules& rules);
// The name of that file, without its folder.
std::string WinTableFileName(const Rules& rules);

// The table the package installs, read-only; read before the user's cache. It
// serves the game's own rules only.
std::filesystem::path SystemWinTablePath();

enum class TableStatus {
    Loaded,
    Missing, // no file
    Stale,   // written by another version of the file format or of the scoring
    Damaged, // not a table, truncated, wrong size, bad checksum, unreadable, or of other rules
    Refused, // not a regular file, in a folder that is not the user's own, or an installed
             // file that is not root's alone
};

// Where a table is read from. The user's files are read only from a folder of the
// user's own that no one else may write in; an installed table only when it and
// its folder are root's and no one else may write them.
enum class TablePlace { Cache, Installed };

struct LoadedTable {
    std::unique_ptr<WinTable> table; // set only when status is Loaded
    TableStatus status = TableStatus::Missing;
    std::string error; // why the file was not used, for a message
};

// Reads and checks a table file of `rules`; a file that is not exactly right, or
// is of other rules, is never used, and nothing of a file of the wrong size is
// read. Safe on any thread.
LoadedTable LoadWinTable(const std::filesystem::path& path, const Rules& rules,
                         TablePlace place = TablePlace::Cache);

// Makes now, on `threads` threads, what the win policy would make on its first use
// of a position (a tenth of a second of work in all), so that a thread that must
// never wait does not.
void PrepareWinTable(const WinTable& table, unsigned threads);

// A table looked for where the program keeps them: the installed one, then the
// user's cache.
struct FoundTable {
    std::unique_ptr<WinTable> table;
    bool installed = false; // the installed table; nothing is then written to the cache
    // Why the installed table or the cache was not used (their files are never
    // trusted when not exactly right), one line each; nothing for a missing file.
    std::vector<std::string> notes;
    bool cacheRefused = false; // the cache cannot be used at all: nothing is to be written there
};

// The installed table when it is sound, else the one at `cache` when that is sound;
// that one is then marked as just used. The package installs the table of the
// game's own rules only: for others `installed` is empty, and not looked at.
FoundTable FindWinTable(const std::filesystem::path& installed, const std::filesystem::path& cache,
                        const Rules& rules);

// The installed table for `rules`: SystemWinTablePath() for the game's own, else none.
std::filesystem::path InstalledWinTablePath(const Rules& rules);

// A message naming `path` when a file is there that SaveWinTable would not replace
// (one that does not begin as a table does, or is not the user's own), or its
// folder when that is one that tables are not read from or written in.
std::optional<std::string> ForeignFileAt(const std::filesystem::path& path);

// Writes the table in a temporary file beside `path` and renames it into place,
// creating the folder when missing (only inside a folder of the user's own), with
// the mode of the table it replaces, else 0644 as the umask lets it. Writes only in
// a folder of the user's own that no one else may write in, and never over a file
// that is not a table. Returns false with `error` set on failure.
bool SaveWinTable(const WinTable& table, const std::filesystem::path& path, std::string& error);

// How many tables the cache folder keeps, one for each set of rules.
constexpr int CachedTablesKept = 8;

// SaveWinTable for a table of the cache at `path`; then, under the folder's lock,
// removes the least recently used of the tables there beyond CachedTablesKept.
bool SaveCachedWinTable(const WinTable& table, const std::filesystem::path& path,
                        std::string& error);
