// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Points XDG_CONFIG_HOME at a fresh temporary folder for the life of the object.
class TempConfigHome {
  public:
    TempConfigHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rollamo-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldValue_ = old;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    TempConfigHome(const TempConfigHome&) = delete;
    TempConfigHome& operator=(const TempConfigHome&) = delete;
    ~TempConfigHome() {
        if (oldValue_) {
            setenv("XDG_CONFIG_HOME", oldValue_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Folder() const { return root_ / "rollamo"; }
    std::filesystem::path File() const { return Folder() / "rollamo.ini"; }

    // The folder is closed to group and others whatever the umask, or the store
    // would not write in it.
    void WriteFile(const std::string& content) const {
        std::filesystem::create_directories(Folder());
        std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
        std::ofstream(File(), std::ios::binary) << content;
    }

    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path root_;
    std::optional<std::string> oldValue_;
};
