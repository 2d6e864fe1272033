// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameKeeper.h"
#include "FolderSnapshot.h"
#include "KeptGameText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr uid_t OtherUser = 65534; // "nobody"
constexpr off_t HugeSparseSize = off_t{8} << 30;

// XDG_STATE_HOME pointed at a fresh folder, with the game's folder made as an
// earlier run leaves it.
class StateHome {
  public:
    StateHome() {
        std::string pattern = (fs::temp_directory_path() / "rollamo-keep-XXXXXX").string();
        root = mkdtemp(pattern.data());
        setenv("XDG_STATE_HOME", root.c_str(), 1);
        fs::create_directory(Folder());
        fs::permissions(Folder(), fs::perms::owner_all);
    }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;
    ~StateHome() {
        unsetenv("XDG_STATE_HOME");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path Root() const { return root; }
    fs::path Folder() const { return root / "rollamo"; }
    fs::path File() const { return Folder() / "game"; }

  private:
    fs::path root;
};

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

KeptGame someGame() {
    KeptGame kept;
    kept.game.PlayerNames = {"Ann", "Computer", "", ""};
    kept.game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
    kept.game.Scores = {400, 1350, 0, 0};
    kept.game.RoundCounter = 4;
    kept.game.GameRunning = 1;
    kept.game.MustThrow = 1;
    kept.randomState = 42;
    kept.randomDraws = 99;
    return kept;
}

TEST(GameKeeper, KeepsFindsAndForgetsTheGame) {
    const StateHome home;
    std::error_code error;
    fs::remove(home.Folder(), error); // made with its parents when missing
    {
        GameKeeper keeper;
        ASSERT_TRUE(keeper.Keeps());
        EXPECT_EQ(keeper.Find().found, KeptGameFound::None);
        ASSERT_TRUE(keeper.Keep(someGame()));
    }
    EXPECT_EQ(fs::status(home.File()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(home.Folder()).permissions(), fs::perms::owner_all);
    GameKeeper keeper;
    const FoundGame found = keeper.Find();
    ASSERT_EQ(found.found, KeptGameFound::Game);
    EXPECT_EQ(found.game, someGame());
    keeper.Forget();
    EXPECT_FALSE(fs::exists(home.File()));
    EXPECT_EQ(keeper.Find().found, KeptGameFound::None);
}

TEST(GameKeeper, ASecondCopyLeavesTheFirstOnesGameAlone) {
    const StateHome home;
    GameKeeper first;
    ASSERT_TRUE(first.Keep(someGame()));
    GameKeeper second;
    EXPECT_FALSE(second.Keeps());
    EXPECT_EQ(second.Find().found, KeptGameFound::None);
    KeptGame other = someGame();
    other.game.RoundCounter = 9;
    EXPECT_FALSE(second.Keep(other));
    second.Forget();
    EXPECT_EQ(first.Find().game, someGame());
}

TEST(GameKeeper, NeverReplacesWhatIsNotItsOwnFile) {
    const StateHome home;
    GameKeeper keeper;
    fs::create_directory(home.File());
    EXPECT_FALSE(keeper.Keep(someGame()));
    keeper.Forget();
    EXPECT_TRUE(fs::is_directory(home.File()));
    fs::remove(home.File());
    ASSERT_EQ(mkfifo(home.File().c_str(), 0600), 0);
    EXPECT_FALSE(keeper.Keep(someGame()));
    keeper.Forget();
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(home.File())));
}

struct HostileGame {
    const char* name;
    bool needsRoot;
    std::function<void(const StateHome&, const std::string& game)> make;
    bool folderRefused; // nothing in the folder is read or moved
};

void PrintTo(const HostileGame& place, std::ostream* out) {
    *out << place.name;
}

class HostileKeptGame : public testing::TestWithParam<HostileGame> {};

TEST_P(HostileKeptGame, IsSetAsideOnceAndNothingElseIsTouched) {
    if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
    const StateHome home;
    const std::string sound = KeptGameText(someGame());
    writeFile(home.Root() / "elsewhere", sound);
    GetParam().make(home, sound);
    // The same, with what was the kept game (a folder too) under its new name.
    std::map<std::string, FolderEntry> expected;
    for (auto& [path, entry] : Snapshot(home.Root())) {
        const bool moved = !GetParam().folderRefused &&
                           (path == "rollamo/game" || path.starts_with("rollamo/game/"));
        expected[moved ? "rollamo/game.unreadable" + path.substr(12) : path] = entry;
    }
    {
        GameKeeper keeper;
        EXPECT_EQ(keeper.Find().found, KeptGameFound::Unreadable);
    }
    auto after = Snapshot(home.Root());
    after.erase("rollamo/game.lock");
    EXPECT_EQ(after, expected);
    if (GetParam().folderRefused) return;
    GameKeeper keeper;
    EXPECT_EQ(keeper.Find().found, KeptGameFound::None) << "said once";
    EXPECT_TRUE(keeper.Keep(someGame()));
}

INSTANTIATE_TEST_SUITE_P(
    Places, HostileKeptGame,
    testing::Values(
        HostileGame{"Empty", false,
                    [](const StateHome& home, const std::string&) { writeFile(home.File(), ""); },
                    false},
        HostileGame{"Truncated", false,
                    [](const StateHome& home, const std::string& game) {
                        writeFile(home.File(), game.substr(0, game.size() / 2));
                    },
                    false},
        HostileGame{"BitFlipped", false,
                    [](const StateHome& home, const std::string& game) {
                        std::string flipped = game;
                        flipped[flipped.size() / 2] ^= 0x04;
                        writeFile(home.File(), flipped);
                    },
                    false},
        HostileGame{"AnotherVersion", false,
                    [](const StateHome& home, const std::string& game) {
                        writeFile(home.File(), "rollamo-game 2" + game.substr(game.find('\n')));
                    },
                    false},
        HostileGame{"Directory", false,
                    [](const StateHome& home, const std::string& game) {
                        fs::create_directory(home.File());
                        writeFile(home.File() / "inside", game);
                    },
                    false},
        HostileGame{
            "Fifo", false,
            [](const StateHome& home, const std::string&) { mkfifo(home.File().c_str(), 0600); },
            false},
        HostileGame{"LinkToASoundGame", false,
                    [](const StateHome& home, const std::string&) {
                        fs::create_symlink(home.Root() / "elsewhere", home.File());
                    },
                    false},
        HostileGame{"LinkToDevZero", false,
                    [](const StateHome& home, const std::string&) {
                        fs::create_symlink("/dev/zero", home.File());
                    },
                    false},
        HostileGame{"HugeSparseFile", false,
                    [](const StateHome& home, const std::string&) {
                        const int fd =
                            open(home.File().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
                        (void)!ftruncate(fd, HugeSparseSize);
                        close(fd);
                    },
                    false},
        HostileGame{"FileOfAnotherUser", true,
                    [](const StateHome& home, const std::string& game) {
                        writeFile(home.File(), game);
                        lchown(home.File().c_str(), OtherUser, OtherUser);
                    },
                    false},
        HostileGame{"FolderOfAnotherUser", true,
                    [](const StateHome& home, const std::string& game) {
                        writeFile(home.File(), game);
                        lchown(home.File().c_str(), OtherUser, OtherUser);
                        lchown(home.Folder().c_str(), OtherUser, OtherUser);
                    },
                    true},
        HostileGame{"FolderOpenToOthers", false,
                    [](const StateHome& home, const std::string& game) {
                        writeFile(home.File(), game);
                        chmod(home.Folder().c_str(), 01777);
                    },
                    true},
        HostileGame{"FolderLink", false,
                    [](const StateHome& home, const std::string& game) {
                        writeFile(home.File(), game);
                        fs::rename(home.Folder(), home.Root() / "other-folder");
                        fs::create_directory_symlink(home.Root() / "other-folder", home.Folder());
                    },
                    true}),
    [](const testing::TestParamInfo<HostileGame>& info) { return std::string(info.param.name); });

} // namespace
