// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressBar.h"

#include <string>
#include <unistd.h>

namespace {
// Draws a bar over itself with carriage returns and blanks the line when the object is destroyed;
// the caller asks Wanted first and then reports finished games through Advance.
constexpr std::uint64_t LongRunGames = 1000;
constexpr int BarWidth = 40;
constexpr std::chrono::milliseconds RedrawInterval{100};
} // namespace

ProgressBar::ProgressBar(std::FILE* out, std::uint64_t total) : out(out), total(total) {}

ProgressBar::~ProgressBar() {
    std::fprintf(out, "\r%*s\r", BarWidth + 40, "");
    std::fflush(out);
}

bool ProgressBar::Wanted(std::FILE* out, std::uint64_t total) {
    return total >= LongRunGames && isatty(fileno(out)) == 1;
}

void ProgressBar::Advance(std::uint64_t games) {
    done += games;
    const auto now = std::chrono::steady_clock::now();
    // Reaching the total skips the waiting time, so the full bar is drawn even right after another
    // redraw.
    if (now - lastDrawn < RedrawInterval && done < total) return;
    lastDrawn = now;
    // `total` must not be 0. With 250 of 1000 games, 250 * 40 / 1000 fills 10 cells.
    const auto filled = static_cast<int>(done * BarWidth / total);
    std::fprintf(out, "\r[%s%s] %3d%%  %llu/%llu games", std::string(filled, '#').c_str(),
                 std::string(BarWidth - filled, '.').c_str(), static_cast<int>(done * 100 / total),
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
    std::fflush(out);
}
