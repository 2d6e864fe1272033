// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saves the win table over and over while another thread keeps renaming a
// link to a private file over the table's name, as an attacker sharing the
// folder would; the private file's mode and bytes must never change. Runs for
// the seconds given (60 by default) and prints what happened:
//   rollamo_table_link_race [SECONDS]

#include "Strategy.h"
#include "WinModel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

constexpr int SmallGoal = 8;
constexpr int DefaultSeconds = 60;
constexpr mode_t PrivateMode = 0600;
constexpr long PauseEvery = 4;
constexpr auto Pause = std::chrono::microseconds(300);
constexpr const char* PrivateText = "private, for the owner alone\n";

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}
} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : DefaultSeconds;
    std::string pattern = (fs::temp_directory_path() / "rollamo-race-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    const fs::path folder = root / "cache";
    const fs::path table = folder / "win-table.bin";
    const fs::path secret = root / "secret";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    std::ofstream(secret) << PrivateText;
    fs::permissions(secret, static_cast<fs::perms>(PrivateMode));
    Rules small;
    small.Goal = SmallGoal * PointsUnit;
    const auto solved = SolveWinGame(small, SolveOptions{});

    std::atomic<bool> stop{false};
    long swaps = 0;
    std::thread attacker([&] {
        const fs::path link = folder / "link";
        while (!stop) {
            std::error_code ignored;
            fs::create_symlink(secret, link, ignored);
            fs::rename(link, table, ignored);
            ++swaps;
            // Now and then the link goes again, so that saves find none and go through,
            // with the next link landing at any moment of their write.
            if (swaps % PauseEvery == 0) {
                std::this_thread::sleep_for(Pause);
                if (fs::is_symlink(table, ignored)) fs::remove(table, ignored);
            }
        }
    });
    long written = 0, refused = 0, modeChanges = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::string error;
        if (SaveWinTable(*solved, table, error))
            ++written;
        else
            ++refused;
        if (modeOf(secret) != PrivateMode) ++modeChanges;
    }
    stop = true;
    attacker.join();
    std::ifstream in(secret);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const bool intact = modeChanges == 0 && modeOf(secret) == PrivateMode && text == PrivateText;
    std::printf("%d s: %ld saves written, %ld refused, %ld link swaps; private file mode %o, "
                "%ld mode changes seen, bytes %s\n",
                seconds, written, refused, swaps, static_cast<unsigned>(modeOf(secret)),
                modeChanges, text == PrivateText ? "unchanged" : "CHANGED");
    fs::remove_all(root);
    return intact ? 0 : 1;
}
