// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryFiles.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace {

// Makes temporary files beside a target file and clears away leftover ones. Both tasks share one
// name pattern: CreateTemporaryFile builds names from the prefix and random letters, and
// RemoveStaleTemporaryFiles deletes only entries that IsTemporaryFor matches to it. A change to
// the infix, letters or length therefore affects both, and leftovers in the former pattern would
// no longer be found.
constexpr std::string_view TempInfix = ".tmp.";
constexpr std::string_view RandomLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 6;
constexpr int CreateAttempts = 100;
constexpr mode_t TempFileMode = 0600;

std::string TempPrefix(std::string_view name) {
    return std::string(name) + std::string(TempInfix);
}

// Length and letters must both fit: for a.ini, the entry a.ini.tmp.Xy12Z9 matches, but
// a.ini.tmp.bak does not.
bool IsTemporaryFor(std::string_view entry, std::string_view name) {
    const std::string prefix = TempPrefix(name);
    if (!entry.starts_with(prefix) || entry.size() != prefix.size() + RandomLength) return false;
    entry.remove_prefix(prefix.size());
    return std::all_of(entry.begin(), entry.end(),
                       [](char c) { return RandomLetters.find(c) != std::string_view::npos; });
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

} // namespace

FileDescriptor CreateTemporaryFile(int folder, std::string_view name, std::string& tempName) {
    std::random_device random;
    // Both bounds are included, hence the - 1.
    std::uniform_int_distribution<std::size_t> letter(0, RandomLetters.size() - 1);
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        tempName = TempPrefix(name);
        for (std::size_t i = 0; i < RandomLength; ++i)
            tempName += RandomLetters[letter(random)];
        // O_EXCL makes the open fail if the name exists, even as a link, so no other file is ever
        // written to.
        FileDescriptor fd(openat(folder, tempName.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 TempFileMode));
        // Only a name already taken is worth another try with new letters.
        if (fd || errno != EEXIST) return fd;
    }
    return {};
}

void RemoveStaleTemporaryFiles(int folder, std::string_view name) {
    // closedir also closes the descriptor given to fdopendir; the duplicate keeps the caller's
    // folder open.
    const int listing = dup(folder);
    if (listing < 0) return;
    const std::unique_ptr<DIR, DirectoryCloser> directory(fdopendir(listing));
    if (!directory) {
        close(listing);
        return;
    }
    while (const dirent* entry = readdir(directory.get())) {
        if (!IsTemporaryFor(entry->d_name, name)) continue;
        struct stat info {};
        // Looks at the entry itself, so a link, a folder or another user's file with a fitting
        // name stays.
        if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == geteuid()) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
}
