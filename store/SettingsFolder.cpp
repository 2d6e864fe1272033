// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Opens the settings folder and takes the lock file in it. OpenOwnFolder comes first, since
// LockInFolder works relative to its descriptor; the lock then lasts as long as the returned
// descriptor stays open.
constexpr mode_t NewFolderMode = 0700;
constexpr mode_t LockFileMode = 0600;
constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;

bool OwnedByUs(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_uid == geteuid();
}

bool MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        struct stat info {};
        // A part that exists is passed whoever owns it; ownership of the parent matters only where
        // a folder has to be made.
        if (stat(partial.c_str(), &info) == 0) continue;
        // errno is tested first, because OwnedByUs calls stat, which may change it.
        if (errno != ENOENT || !OwnedByUs(partial.parent_path())) return false;
        // EEXIST means another process made the folder since the stat above.
        if (mkdir(partial.c_str(), NewFolderMode) != 0 && errno != EEXIST) return false;
    }
    return true;
}

} // namespace

FileDescriptor OpenOwnFolder(const std::filesystem::path& folder) {
    if (!MakeFolders(folder)) return {};
    FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    // Checked on the folder as opened, so that it cannot be swapped after the check.
    if (!fd || fstat(fd.get(), &info) != 0 || info.st_uid != geteuid() ||
        (info.st_mode & WritableByOthers) != 0) {
        return {};
    }
    return fd;
}

FileDescriptor LockInFolder(int folder, const char* lockName) {
    FileDescriptor lock(
        openat(folder, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, LockFileMode));
    if (!lock) return {};
    while (flock(lock.get(), LOCK_EX) != 0) {
        // A signal only interrupts the wait, so it starts again.
        if (errno != EINTR) return {};
    }
    return lock;
}
