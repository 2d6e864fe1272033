// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What another user, or a mistake, can put where the win table is kept: the
// cases that the loader, the writer and the programs must all survive with a
// clean message, without a signal or a hang, and without changing a file that
// is not a table.

#include "FolderSnapshot.h"
#include "Strategy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hostile {

namespace fs = std::filesystem;

// An unprivileged user and group that own nothing of ours ("nobody").
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;
constexpr off_t HugeSparseSize = off_t{8} << 30;

inline bool RunningAsRoot() {
    return geteuid() == 0;
}

// XDG_CACHE_HOME pointed at a fresh folder of the user's own for the life of the object,
// with the table's folder and its lock made as an earlier run would have left them.
class CacheHome {
  public:
    CacheHome() {
        std::string pattern = (fs::temp_directory_path() / "rollamo-table-XXXXXX").string();
        root = mkdtemp(pattern.data());
        if (const char* old = std::getenv("XDG_CACHE_HOME")) oldCache = old;
        if (const char* old = std::getenv("HOME")) oldHome = old;
        setenv("XDG_CACHE_HOME", root.c_str(), 1);
        fs::create_directory(Folder());
        fs::permissions(Folder(), fs::perms::owner_all);
        std::ofstream(Folder() / "win-table.bin.lock");
    }
    CacheHome(const CacheHome&) = delete;
    CacheHome& operator=(const CacheHome&) = delete;
    ~CacheHome() {
        restore("XDG_CACHE_HOME", oldCache);
        restore("HOME", oldHome);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    const fs::path& Root() const { return root; }
    fs::path Folder() const { return root / "rollamo"; }
    fs::path File() const { return Folder() / "win-table.bin"; }

  private:
    static void restore(const char* name, const std::string& value) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }

    fs::path root;
    std::string oldCache;
    std::string oldHome;
};

inline void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// The place a table file would take, turned hostile before a program reads or
// writes it.
struct Place {
    std::string_view name;
    bool needsRoot = false;
    // Given a sound table's bytes, for the cases that plant or damage one.
    std::function<void(const CacheHome&, const std::string& table)> make;
    TableStatus status;         // what the loader finds
    bool isTable = false;       // a damaged table of the user's own, which a write replaces
    bool folderRefused = false; // the folder is refused as a whole, not only the file
};

inline void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

inline std::vector<Place> Places() {
    return {
        {"Directory", false,
         [](const CacheHome& home, const std::string&) { fs::create_directory(home.File()); },
         TableStatus::Refused},
        {"Fifo", false,
         [](const CacheHome& home, const std::string&) { mkfifo(home.File().c_str(), 0600); },
         TableStatus::Refused},
        {"HugeSparseFile", false,
         [](const CacheHome& home, const std::string&) {
             const int fd = open(home.File().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
             (void)!ftruncate(fd, HugeSparseSize);
             close(fd);
         },
         TableStatus::Damaged},
        {"LinkToDevZero", false,
         [](const CacheHome& home, const std::string&) {
             fs::create_symlink("/dev/zero", home.File());
         },
         TableStatus::Refused},
        {"TruncatedTable", false,
         [](const CacheHome& home, const std::string& table) {
             WriteFile(home.File(), std::string_view(table).substr(0, table.size() / 2));
         },
         TableStatus::Damaged, true},
        {"TextFile", false,
         [](const CacheHome& home, const std::string&) {
             WriteFile(home.File(), "my notes, keep them!\n");
             chmod(home.File().c_str(), 0600);
         },
         TableStatus::Damaged},
        {"FolderOfAnotherUser", true,
         [](const CacheHome& home, const std::string& table) {
             // A planted table that would pass every other check.
             WriteFile(home.File(), table);
             lchown(home.File().c_str(), OtherUser, OtherGroup);
             lchown(home.Folder().c_str(), OtherUser, OtherGroup);
         },
         TableStatus::Refused, false, true},
        {"FolderOpenToOthers", false,
         [](const CacheHome& home, const std::string& table) {
             WriteFile(home.File(), table);
             chmod(home.Folder().c_str(), 01777);
         },
         TableStatus::Refused, false, true},
        {"FolderLink", false,
         [](const CacheHome& home, const std::string& table) {
             WriteFile(home.File(), table);
             const fs::path elsewhere = home.Root() / "elsewhere";
             fs::rename(home.Folder(), elsewhere);
             fs::create_directory_symlink(elsewhere, home.Folder());
         },
         TableStatus::Refused, false, true},
    };
}

} // namespace hostile
