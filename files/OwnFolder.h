// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <filesystem>

// The folders the program keeps its files in. Like ssh and gpg with theirs, it
// reads and writes only in a folder that the effective user owns and that
// neither group nor others may write in: a program run by root in a user's
// folder leaves nothing of root's behind, and a folder planted in a shared
// place cannot take a write or a read elsewhere. The folder itself is opened
// without following a link, and checked as opened, so that it cannot be
// swapped after the check.

enum class FolderUse {
    Read,         // an existing folder of the user's
    Write,        // made first when missing, each missing part only inside a folder of the user's
    ReadInstalled // an existing folder of the user's or of root's, as the package installs it
};

enum class FolderProblem {
    None,
    Missing,      // it, or a part of its path, does not exist
    CannotMake,   // a missing part could not be made, or only in a folder of another user's
    NotAFolder,   // a link, a file or anything else in its place
    NotOwned,     // of another user
    OpenToOthers, // group or others may write in it
    CannotOpen,   // any other error
};

struct OpenedFolder {
    FileDescriptor fd;
    FolderProblem problem = FolderProblem::None;
};

// A base folder of the desktop's: $variable when it is an absolute path, else
// belowHome under $HOME. Empty when neither is an absolute path.
std::filesystem::path DesktopBaseFolder(const char* variable,
                                        const std::filesystem::path& belowHome);

OpenedFolder OpenOwnFolder(const std::filesystem::path& folder, FolderUse use);

// "belongs to another user" and the like, to follow the folder's name in a message.
const char* FolderProblemText(FolderProblem problem);

enum class LockWait { UntilFree, NotAtAll };

// The lock file lockName in folder, opened without following a link and locked;
// waits while another program holds it, unless told not to. Empty when it
// cannot be had.
FileDescriptor LockInFolder(int folder, const char* lockName, LockWait wait = LockWait::UntilFree);
