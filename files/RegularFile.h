// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

// A file read or written only as a regular file: opened without blocking (a
// FIFO in its place cannot hang the program), and its size known before a
// byte of it is read.

struct OpenedFile {
    FileDescriptor fd;
    struct stat info {};
    int error = 0; // errno of the open; EINVAL for anything but a regular file
};

// name in folder (a descriptor, or AT_FDCWD for a path), opened for reading with the
// extra open flags (O_NOFOLLOW, say).
OpenedFile OpenRegularFile(int folder, const char* name, int flags);

// Reads exactly size bytes into bytes; false on an error or an early end.
bool ReadExactly(int fd, char* bytes, std::size_t size);

bool WriteAll(int fd, std::string_view bytes);

// mode as the process's umask lets files be made: 0644 under a umask of 022. The
// umask is read, not set and set back, which other threads would see meanwhile.
mode_t ModeAfterUmask(mode_t mode);

// Puts content in place of name in folder, never half written: in a new temporary
// file beside it that gets mode (and group, when given) on its descriptor, is synced
// and renamed over name; then the folder is synced. Temporary files of killed
// writers are removed first, so call it only while holding the file's lock. False
// with errno set when it failed; nothing is left behind then.
bool ReplaceFile(int folder, const char* name, std::string_view content, mode_t mode,
                 std::optional<gid_t> group = std::nullopt);
