// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include "TemporaryFiles.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>

namespace {
// What a process's umask is taken to be when it cannot be read: files for the user alone.
constexpr mode_t StrictUmask = 077;
// The leading newline ties the match to the start of a line.
constexpr std::string_view UmaskField = "\nUmask:";
constexpr std::size_t StatusSize = 4096;
} // namespace

OpenedFile OpenRegularFile(int folder, const char* name, int flags) {
    OpenedFile opened;
    opened.fd = FileDescriptor(openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags));
    if (!opened.fd || fstat(opened.fd.get(), &opened.info) != 0) {
        // Saved before the descriptor is emptied, as closing it may change errno.
        opened.error = errno;
        opened.fd = {};
    } else if (!S_ISREG(opened.info.st_mode)) {
        opened.error = EINVAL;
        opened.fd = {};
    }
    return opened;
}

bool ReadExactly(int fd, char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t count = read(fd, bytes, size);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 is the end of the file, reached before size bytes came.
        if (count <= 0) return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// write may take only part: if it takes 4 of 10 bytes, the next round offers the other 6.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

mode_t ModeAfterUmask(mode_t mode) {
    mode_t umask = StrictUmask;
    const FileDescriptor status(open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    std::array<char, StatusSize> text{};
    // One byte less than the array holds, so that the text always ends in a NUL and strtoul stops
    // inside it.
    const ssize_t count = status ? read(status.get(), text.data(), text.size() - 1) : -1;
    if (count > 0) {
        const std::string_view lines(text.data(), static_cast<std::size_t>(count));
        const std::size_t at = lines.find(UmaskField);
        if (at != std::string_view::npos) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(text.data() + at + UmaskField.size(), &end, 8);
            // end has not moved when no octal digits were read; StrictUmask then stays, and 0666
            // becomes 0600.
            if (end != text.data() + at + UmaskField.size()) umask = static_cast<mode_t>(value);
        }
    }
    return mode & ~umask & 0777;
}

bool ReplaceFile(int folder, const char* name, std::string_view content, mode_t mode,
                 std::optional<gid_t> group) {
    RemoveStaleTemporaryFiles(folder, name);
    std::string temp;
    FileDescriptor fd = CreateTemporaryFile(folder, name, temp);
    if (!fd) return false;
    struct stat info {};
    // The order matters: the group is set before the mode, so that the mode's group bits are not
    // granted to the wrong group, and content is written only after both. An owner of -1 leaves
    // the owner unchanged.
    bool written = fstat(fd.get(), &info) == 0 &&
                   (!group || info.st_gid == *group ||
                    fchown(fd.get(), static_cast<uid_t>(-1), *group) == 0) &&
                   fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), content) &&
                   fsync(fd.get()) == 0;
    int error = errno;
    // Close runs even after a failure, but its own error counts only when all went well before, so
    // the first cause is the one reported.
    if (!fd.Close() && written) {
        written = false;
        error = errno;
    }
    if (written && renameat(folder, temp.c_str(), folder, name) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlinkat(folder, temp.c_str(), 0);
        // unlinkat may have changed errno, so the saved cause is put back for the caller.
        errno = error;
        return false;
    }
    // Makes the rename itself last through a crash; the new file is already in place, so the
    // result does not alter the answer.
    fsync(folder);
    return true;
}
