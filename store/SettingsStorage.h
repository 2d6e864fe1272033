// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The settings file on disk: $XDG_CONFIG_HOME/rollamo/rollamo.ini, with
// $HOME/.config when XDG_CONFIG_HOME is unset, empty or not an absolute path.
// Empty when neither is an absolute path.
std::filesystem::path SettingsFilePath();

// The file's text; nothing when it is missing or cannot be read, or when its
// folder is not the user's own (see OwnFolder.h): a file there is not ours.
std::optional<std::string> ReadSettingsText();

// Replaces the file's text with change(its text) while holding an advisory lock,
// so copies of the program writing at once lose none of their changes. The new
// text goes to a temporary file that is renamed over the old one, so the file is
// never half written, and it keeps the old file's group and mode. A missing file
// (and its folder) is created. Nothing is written where the place is not the
// user's own (see OwnFolder.h), to a file of another owner or without its
// owner's write bit, or when the new text would be too large to be read again;
// such a write is lost silently.
void ChangeSettingsText(const std::function<std::string(std::string_view)>& change);

// Holds the settings file's lock while it lives, so that a sequence of reads and
// writes (one statistics update) is not interleaved with another copy of the
// program's. The writes meanwhile use it; nested locks share the outermost one.
class SettingsLock {
  public:
    SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    ~SettingsLock();
};
