// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsStorage.h"

#include "FileDescriptor.h"
#include "OwnFolder.h"
#include "RegularFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view FolderName = "rollamo";
constexpr const char* FileName = "rollamo.ini";
constexpr const char* LockName = "rollamo.ini.lock";
// Far beyond any settings file; a larger one is not ours to load or rewrite, and
// no write may make the file larger than that.
constexpr off_t MaxFileSize = off_t{16} << 20;
constexpr mode_t NewFileMode = 0600;

enum class FileStatus { Missing, Unreadable, Read };

struct FileText {
    FileStatus status = FileStatus::Missing;
    std::string text;
    mode_t mode = NewFileMode;
    uid_t owner = 0;
    gid_t group = 0;
};

FileText NotRead(FileStatus status) {
    FileText result;
    result.status = status;
    return result;
}

// name in folder (a descriptor, or AT_FDCWD for a path), opened with the extra flags.
FileText ReadWholeFile(int folder, const char* name, int flags) {
    const OpenedFile file = OpenRegularFile(folder, name, flags);
    if (!file.fd) {
        const bool missing = file.error == ENOENT || file.error == ENOTDIR;
        return NotRead(missing ? FileStatus::Missing : FileStatus::Unreadable);
    }
    if (file.info.st_size > MaxFileSize) return NotRead(FileStatus::Unreadable);
    FileText result{
        FileStatus::Read, {}, file.info.st_mode & 07777, file.info.st_uid, file.info.st_gid};
    result.text.resize(static_cast<std::size_t>(file.info.st_size));
    if (!ReadExactly(file.fd.get(), result.text.data(), result.text.size()))
        return NotRead(FileStatus::Unreadable);
    return result;
}

// Where the settings file really lives: the settings folder, or for a link (to a
// dotfiles folder, say) the folder of its target, so that the link stays.
struct FilePlace {
    FileDescriptor targetFolder; // open only for a link
    int folder = -1;
    std::string name;
};

std::optional<FilePlace> PlaceOf(int settingsFolder, const std::filesystem::path& file) {
    struct stat info {};
    if (fstatat(settingsFolder, FileName, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(info.st_mode)) {
        return FilePlace{{}, settingsFolder, FileName};
    }
    // A link to nothing is not followed: its target could be anywhere.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(file, error);
    if (error) return std::nullopt;
    FilePlace place;
    place.targetFolder =
        FileDescriptor(open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.targetFolder) return std::nullopt;
    place.folder = place.targetFolder.get();
    place.name = target.filename();
    return place;
}

// Only a file of the user's own with its owner's write bit is replaced, whoever
// the user is: root too leaves a read-only file alone.
bool MayReplace(const FileText& old) {
    return old.status == FileStatus::Missing ||
           (old.status == FileStatus::Read && old.owner == geteuid() && (old.mode & S_IWUSR) != 0);
}

// The settings folder, checked and locked; shared by the writes inside a SettingsLock.
struct LockedFolder {
    FileDescriptor folder;
    FileDescriptor lock;
    std::filesystem::path file;
};

std::optional<LockedFolder> LockSettingsFolder() {
    const std::filesystem::path file = SettingsFilePath();
    if (file.empty()) return std::nullopt;
    LockedFolder locked{OpenOwnFolder(file.parent_path(), FolderUse::Write).fd, {}, file};
    if (!locked.folder) return std::nullopt;
    locked.lock = LockInFolder(locked.folder.get(), LockName);
    if (!locked.lock) return std::nullopt;
    return locked;
}

void ChangeLockedFile(const LockedFolder& locked,
                      const std::function<std::string(std::string_view)>& change) {
    const std::optional<FilePlace> place = PlaceOf(locked.folder.get(), locked.file);
    if (!place) return;
    const FileText old = ReadWholeFile(place->folder, place->name.c_str(), O_NOFOLLOW);
    if (!MayReplace(old)) return;
    const std::string text = change(old.text);
    if (old.status == FileStatus::Read && text == old.text) return;
    if (text.size() > static_cast<std::size_t>(MaxFileSize)) return;
    // The new file keeps the old one's group and mode.
    ReplaceFile(place->folder, place->name.c_str(), text, old.mode,
                old.status == FileStatus::Missing ? std::nullopt : std::optional(old.group));
}

// The program is single-threaded; nested SettingsLocks share the outermost one's lock.
int heldLockDepth = 0;
std::optional<LockedFolder> heldLock;

} // namespace

std::filesystem::path SettingsFilePath() {
    const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path configHome;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        configHome = xdgConfigHome;
    } else if (home != nullptr && home[0] == '/') {
        configHome = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return configHome / FolderName / FileName;
}

std::optional<std::string> ReadSettingsText() {
    const std::filesystem::path file = SettingsFilePath();
    if (file.empty()) return std::nullopt;
    // A folder that would not be written in is not read either: its file is not ours.
    const OpenedFolder folder = OpenOwnFolder(file.parent_path(), FolderUse::Read);
    if (!folder.fd) return std::nullopt;
    FileText content = ReadWholeFile(folder.fd.get(), FileName, 0);
    if (content.status != FileStatus::Read) return std::nullopt;
    return std::move(content.text);
}

void ChangeSettingsText(const std::function<std::string(std::string_view)>& change) {
    if (heldLockDepth > 0) {
        if (heldLock) ChangeLockedFile(*heldLock, change);
        return;
    }
    const std::optional<LockedFolder> locked = LockSettingsFolder();
    if (locked) ChangeLockedFile(*locked, change);
}

SettingsLock::SettingsLock() {
    if (heldLockDepth++ == 0) heldLock = LockSettingsFolder();
}

SettingsLock::~SettingsLock() {
    if (--heldLockDepth == 0) heldLock.reset();
}
