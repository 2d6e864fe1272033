// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything under a folder as lstat shows it, to show that a program changed
// nothing there.

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

struct FolderEntry {
    std::string kind;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    off_t size = 0;      // of a file
    std::string content; // the start of a file, a link's target

    auto operator<=>(const FolderEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FolderEntry& entry) {
    return out << entry.kind << " uid " << entry.owner << " gid " << entry.group << " mode "
               << std::oct << entry.mode << std::dec << " size " << entry.size << " \""
               << entry.content.substr(0, 40) << '"';
}

inline std::string FileStart(const std::filesystem::path& path, std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    std::string start(size, '\0');
    in.read(start.data(), static_cast<std::streamsize>(size));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

// By path below root. Only the start of a file is read, so that a huge one stays
// cheap, and nothing but a regular file is opened.
inline std::map<std::string, FolderEntry> Snapshot(const std::filesystem::path& root) {
    constexpr std::size_t StartSize = 4096;
    std::map<std::string, FolderEntry> entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        struct stat info {};
        lstat(item.path().c_str(), &info);
        FolderEntry entry{"other", info.st_uid, info.st_gid, info.st_mode & 07777, 0, {}};
        if (S_ISLNK(info.st_mode)) {
            entry.kind = "link";
            entry.content = std::filesystem::read_symlink(item.path()).string();
        } else if (S_ISDIR(info.st_mode)) {
            entry.kind = "folder";
        } else if (S_ISFIFO(info.st_mode)) {
            entry.kind = "fifo";
        } else if (S_ISREG(info.st_mode)) {
            entry.kind = "file";
            entry.size = info.st_size;
            entry.content = FileStart(item.path(), StartSize);
        }
        entries[std::filesystem::relative(item.path(), root).string()] = entry;
    }
    return entries;
}
