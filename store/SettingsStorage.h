#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The settings file on disk: $XDG_CONFIG_HOME/rollamo/rollamo.ini, with
// $HOME/.config when XDG_CONFIG_HOME is unset, empty or not an absolute path.
// Empty when neither is known.
std::filesystem::path SettingsFilePath();

// The file's text; nothing when it is missing or cannot be read.
std::optional<std::string> ReadSettingsText();

// Replaces the file's text with change(its text) while holding an advisory lock,
// so copies of the program writing at once lose none of their changes. The new
// text goes to a temporary file that is renamed over the old one, so the file is
// never half written. A missing file (and its folder) is created; a file that
// cannot be read or written is left as it is, silently.
void ChangeSettingsText(const std::function<std::string(std::string_view)>& change);
