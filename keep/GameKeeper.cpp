// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeper.h"

#include "KeptGameText.h"
#include "OwnFolder.h"
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* FolderName = "rollamo";
constexpr const char* FileName = "game";
constexpr const char* LockName = "game.lock";
constexpr const char* AsideName = "game.unreadable";
constexpr mode_t FileMode = 0600;

bool refusedAsNotOurs(FolderProblem problem) {
    return problem == FolderProblem::NotAFolder || problem == FolderProblem::NotOwned ||
           problem == FolderProblem::OpenToOthers;
}
} // namespace

std::filesystem::path KeptGameFolder() {
    const std::filesystem::path stateHome = DesktopBaseFolder("XDG_STATE_HOME", ".local/state");
    return stateHome.empty() ? stateHome : stateHome / FolderName;
}

GameKeeper::GameKeeper() {
    const std::filesystem::path place = KeptGameFolder();
    if (place.empty()) return;
    OpenedFolder opened = OpenOwnFolder(place, FolderUse::Write);
    folderRefused = refusedAsNotOurs(opened.problem);
    folder = std::move(opened.fd);
    if (folder) lock = LockInFolder(folder.get(), LockName, LockWait::NotAtAll);
}

FoundGame GameKeeper::Find() {
    if (folderRefused) return {KeptGameFound::Unreadable, {}};
    if (!Keeps()) return {};
    const OpenedFile file = OpenRegularFile(folder.get(), FileName, O_NOFOLLOW);
    if (!file.fd && file.error == ENOENT) return {};
    std::optional<KeptGame> kept;
    if (file.fd && file.info.st_uid == geteuid() &&
        file.info.st_size <= static_cast<off_t>(MaxKeptGameSize)) {
        std::string text(static_cast<std::size_t>(file.info.st_size), '\0');
        if (ReadExactly(file.fd.get(), text.data(), text.size())) kept = ReadKeptGameText(text);
    }
    if (kept) return {KeptGameFound::Game, *kept};
    setAside();
    return {KeptGameFound::Unreadable, {}};
}

// Renamed, not removed: it may be a file of the player's that only has the name.
void GameKeeper::setAside() {
    renameat(folder.get(), FileName, folder.get(), AsideName);
}

bool GameKeeper::holdsOurFileOrNothing() const {
    struct stat info {};
    if (fstatat(folder.get(), FileName, &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

bool GameKeeper::Keep(const KeptGame& kept) {
    return KeepText(KeptGameText(kept));
}

bool GameKeeper::KeepText(std::string_view text) {
    if (!Keeps() || !holdsOurFileOrNothing()) return false;
    return ReplaceFile(folder.get(), FileName, text, FileMode);
}

void GameKeeper::Forget() {
    if (Keeps() && holdsOurFileOrNothing()) unlinkat(folder.get(), FileName, 0);
}
