// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Opens a folder and hands it over only when its owner and mode pass. For writing, MakeFolders
// first fills in missing parts of the path; OpenOwnFolder then opens the folder and checks the
// descriptor, not the path, so the folder checked is the one the caller gets. The result is either
// an open descriptor with None, or an empty one with the problem. LockInFolder works from a folder
// descriptor in the same way.
constexpr mode_t NewFolderMode = 0700;
constexpr mode_t LockFileMode = 0600;
constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;
constexpr uid_t Root = 0;

// Follows links, so a linked parent is judged by the owner of its target.
bool OwnedByUs(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_uid == geteuid();
}

FolderProblem MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        struct stat info {};
        // With lstat a dangling link counts as present, so no folder is made through it here; the
        // later open decides.
        if (lstat(partial.c_str(), &info) == 0) continue;
        if (errno != ENOENT || !OwnedByUs(partial.parent_path())) return FolderProblem::CannotMake;
        // EEXIST means that another process made this part after the lstat, which is just as good.
        if (mkdir(partial.c_str(), NewFolderMode) != 0 && errno != EEXIST)
            return FolderProblem::CannotMake;
    }
    return FolderProblem::None;
}

FolderProblem OpenError(int error) {
    switch (error) {
    case ENOENT:
        return FolderProblem::Missing;
    // With O_NOFOLLOW and O_DIRECTORY together, a link may be refused with either code.
    case ELOOP:
    case ENOTDIR:
        return FolderProblem::NotAFolder;
    default:
        return FolderProblem::CannotOpen;
    }
}

bool OwnerAccepted(uid_t owner, FolderUse use) {
    return owner == geteuid() || (use == FolderUse::ReadInstalled && owner == Root);
}

} // namespace

OpenedFolder OpenOwnFolder(const std::filesystem::path& folder, FolderUse use) {
    OpenedFolder opened;
    if (use == FolderUse::Write) {
        opened.problem = MakeFolders(folder);
        if (opened.problem != FolderProblem::None) return opened;
    }
    // The parents may be links (a home folder elsewhere); the folder itself may not.
    opened.fd = FileDescriptor(
        open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    // errno still belongs to open or fstat here: the moved-from FileDescriptor holds -1 and closes
    // nothing.
    if (!opened.fd || fstat(opened.fd.get(), &info) != 0) {
        opened.problem = OpenError(errno);
    } else if (!OwnerAccepted(info.st_uid, use)) {
        opened.problem = FolderProblem::NotOwned;
    } else if ((info.st_mode & WritableByOthers) != 0) {
        opened.problem = FolderProblem::OpenToOthers;
    }
    if (opened.problem != FolderProblem::None) opened.fd = {};
    return opened;
}

const char* FolderProblemText(FolderProblem problem) {
    switch (problem) {
    case FolderProblem::None:
        return "is fine";
    case FolderProblem::Missing:
        return "does not exist";
    case FolderProblem::CannotMake:
        return "cannot be made by this user";
    case FolderProblem::NotAFolder:
        return "is a link or not a folder";
    case FolderProblem::NotOwned:
        return "belongs to another user";
    case FolderProblem::OpenToOthers:
        return "may be written by group or others";
    case FolderProblem::CannotOpen:
        break;
    }
    return "cannot be opened";
}

FileDescriptor LockInFolder(int folder, const char* lockName, LockWait wait) {
    FileDescriptor lock(openat(
        folder, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, LockFileMode));
    struct stat info {};
    if (!lock || fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    const int operation = wait == LockWait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
    while (flock(lock.get(), operation) != 0) {
        if (errno != EINTR) return {};
    }
    return lock;
}

std::filesystem::path DesktopBaseFolder(const char* variable,
                                        const std::filesystem::path& belowHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') return value;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / belowHome;
    return {};
}
