// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"
#include "KeptGame.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The running game's file: $XDG_STATE_HOME/rollamo/game, with ~/.local/state
// when XDG_STATE_HOME is unset. Like the settings it lives only in a folder of
// the user's own (see OwnFolder.h), is never read through a link or a FIFO,
// and is replaced whole, synced, so that a crash or a power cut leaves the old
// game or the new one, never half of one.
std::filesystem::path KeptGameFolder();

enum class KeptGameFound {
    None,       // no game was kept
    Game,       // a sound game, read
    Unreadable, // something that is not a sound game of this version of ours, now set aside
};

struct FoundGame {
    KeptGameFound found = KeptGameFound::None;
    KeptGame game;
};

// Holds the folder and its lock for as long as it lives. Only the copy of the
// program that got the lock keeps its game: a second copy started meanwhile
// neither offers nor replaces the first one's.
class GameKeeper {
  public:
    GameKeeper();

    // This copy got the lock and may read and write the kept game.
    bool Keeps() const { return static_cast<bool>(lock); }

    // The kept game. What cannot be read as one is renamed to game.unreadable
    // beside it, untouched otherwise, so that the next start finds no game.
    FoundGame Find();

    // Puts the game in place of the kept one; false when it could not.
    bool Keep(const KeptGame& kept);
    bool KeepText(std::string_view text);

    // Removes the kept game: it was finished or abandoned.
    void Forget();

  private:
    bool holdsOurFileOrNothing() const;
    void setAside();

    FileDescriptor folder;
    FileDescriptor lock;
    // The folder is there but not the user's own: what it holds cannot be read.
    bool folderRefused = false;
};
