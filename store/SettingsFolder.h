// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <filesystem>

// The folder that holds the settings file, as a place to write. Like ssh and gpg
// with theirs, the program writes only in a folder that the effective user owns
// and that neither group nor others may write in: a program run by root in a
// user's folder leaves nothing of root's behind, and a folder planted in a
// shared place cannot take a write or the lock elsewhere.

// The folder, opened; it is made first when missing, each missing part only
// inside a folder of the effective user's. Empty when it is not the user's own.
FileDescriptor OpenOwnFolder(const std::filesystem::path& folder);

// The lock file lockName in folder, opened without following a link and locked;
// waits while another program holds it. Empty when it cannot be had.
FileDescriptor LockInFolder(int folder, const char* lockName);
