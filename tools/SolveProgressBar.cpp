// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolveProgressBar.h"

#include <string>
#include <unistd.h>

namespace {
// Draws a solve's progress on one line, going back to its start with a carriage return each time.
// Show derives the rate and the time left from the time since construction, as if the pace stayed
// even. The destructor blanks the line for whatever is printed next.
constexpr int BarWidth = 40;
constexpr std::chrono::milliseconds RedrawInterval{200};
constexpr int SecondsPerMinute = 60;
} // namespace

SolveProgressBar::SolveProgressBar(std::FILE* out)
    : out(out), started(std::chrono::steady_clock::now()) {}

SolveProgressBar::~SolveProgressBar() {
    // Blanks the 40 columns of the bar and 50 more for the figures beside it.
    std::fprintf(out, "\r%*s\r", BarWidth + 50, "");
    std::fflush(out);
}

bool SolveProgressBar::Wanted(std::FILE* out) {
    return isatty(fileno(out)) == 1;
}

void SolveProgressBar::Show(double fraction) {
    const auto now = std::chrono::steady_clock::now();
    // The finished state is drawn however recent the last drawing was.
    if (now - lastDrawn < RedrawInterval && fraction < 1) return;
    lastDrawn = now;
    const double seconds = std::chrono::duration<double>(now - started).count();
    const double perMinute = seconds > 0 ? 100 * fraction / seconds * SecondsPerMinute : 0;
    // At 0.25 after 30 seconds, 30 * 0.75 / 0.25 gives 90 seconds, shown as 1:30.
    const int left = fraction > 0 ? static_cast<int>(seconds * (1 - fraction) / fraction) : 0;
    const auto filled = static_cast<int>(fraction * BarWidth);
    std::fprintf(out, "\r[%s%s] %3d%%  %.1f%%/min  %d:%02d left ", std::string(filled, '#').c_str(),
                 std::string(BarWidth - filled, '.').c_str(), static_cast<int>(fraction * 100),
                 perMinute, left / SecondsPerMinute, left % SecondsPerMinute);
    std::fflush(out);
}
