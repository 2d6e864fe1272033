// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimSummary.h"

#include "RulesText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Keeps running totals over games and writes them out as a table or as JSON. Add counts one game
// and Merge takes in another set of totals; both only add integers and take maxima, which is why
// the order does not matter. Shares, means, the median and the intervals are worked out from those
// totals when asked for. SummaryText and SummaryJson read the same figures and differ in layout
// and in the number of decimals.
double ratio(std::uint64_t part, std::uint64_t whole) {
    // With nothing counted, such as a winner score mean when no game was won, the answer is 0
    // instead of a division by zero.
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// The normal quantile of 97.5 %, for two-sided 95 % intervals.
constexpr double NormalQuantile975 = 1.959963984540054;
// Used for shares and their interval ends in both the table and the JSON, so the figures agree to
// the digit.
constexpr int ShareDecimals = 6;

// Games with a points or expert seat show the win shares' intervals; games of
// the classic computer alone keep the table they always had.
bool showsIntervals(const SimOptions& options) {
    // plays has an entry for every seat, so the kind is checked first: the entry of a seat that is
    // not Computer means nothing.
    for (int seat = 0; seat < SeatCount; ++seat)
        if (options.seats[seat] == Computer && options.plays[seat] != SeatPlay::Classic)
            return true;
    return false;
}
} // namespace

void SummaryStats::Add(const GameRecord& record) {
    ++games;
    // A new number of rounds starts at 0. Counting games by rounds lets RoundsMedian work without
    // a list of all games, and its counts must add up to games.
    ++gamesByRounds[record.rounds];
    // A negative number is counted as 0, since the cast to unsigned would turn it into a huge one.
    roundsSum += static_cast<std::uint64_t>(std::max(record.rounds, 0));
    roundsMax = std::max(roundsMax, record.rounds);
    // A game whose winner is no seat still counts in games but not in gamesWon, so the win shares
    // can add up to less than 1.
    if (IsSeat(record.winner)) {
        ++wins[record.winner];
        ++gamesWon;
        const std::int32_t score = record.scores[record.winner];
        winnerScoreSum += static_cast<std::uint64_t>(std::max(score, 0));
        winnerScoreMax = std::max(winnerScoreMax, score);
    }
    failedTurnsSum += record.failedTurns;
    failedTurnsMax = std::max(failedTurnsMax, record.failedTurns);
}

void SummaryStats::Merge(const SummaryStats& other) {
    games += other.games;
    for (int seat = 0; seat < SeatCount; ++seat)
        wins[seat] += other.wins[seat];
    // Counts for the same number of rounds are added together, which keeps their total equal to
    // games.
    for (const auto& [rounds, count] : other.gamesByRounds)
        gamesByRounds[rounds] += count;
    roundsSum += other.roundsSum;
    roundsMax = std::max(roundsMax, other.roundsMax);
    gamesWon += other.gamesWon;
    winnerScoreSum += other.winnerScoreSum;
    winnerScoreMax = std::max(winnerScoreMax, other.winnerScoreMax);
    failedTurnsSum += other.failedTurnsSum;
    failedTurnsMax = std::max(failedTurnsMax, other.failedTurnsMax);
}

double SummaryStats::WinShare(int seat) const {
    return ratio(wins[seat], games);
}
std::array<double, 2> SummaryStats::WinShareInterval(int seat) const {
    // Without games nothing is known of the share, so the interval is the whole range.
    if (games == 0) return {0.0, 1.0};
    const double n = static_cast<double>(games);
    const double p = WinShare(seat);
    const double z2 = NormalQuantile975 * NormalQuantile975;
    // The centre is pulled from p towards one half, the more so the fewer the games. With 50 wins
    // in 100 games the interval is about 0.404 to 0.596; with no win in 100 it is 0 to about
    // 0.037, not a single point.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half =
        NormalQuantile975 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // Rounding could put an end just outside 0 to 1 when p is 0 or 1.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double SummaryStats::RoundsMean() const {
    return ratio(roundsSum, games);
}
double SummaryStats::WinnerScoreMean() const {
    // The divisor is the number of games won, not of all games, to match what Add puts in the sum.
    return ratio(winnerScoreSum, gamesWon);
}
double SummaryStats::FailedTurnsMean() const {
    return ratio(failedTurnsSum, games);
}

// The middle game's rounds; with an even number of games, the mean of the two middle ones.
double SummaryStats::RoundsMedian() const {
    if (games == 0) return 0.0;
    // Positions count from 0 in the games sorted by rounds: 5 games give 2 and 2, 4 games give 1
    // and 2.
    const std::uint64_t lower = (games - 1) / 2;
    const std::uint64_t upper = games / 2;
    double lowerRounds = 0.0;
    std::uint64_t seen = 0;
    // The map runs from few rounds to many, and seen is the number of games before the current
    // entry. With two games of 10 rounds and two of 12, position 1 falls in the first entry and
    // position 2 in the second, so the median is 11.
    for (const auto& [rounds, count] : gamesByRounds) {
        if (seen <= lower && lower < seen + count) lowerRounds = rounds;
        if (seen <= upper && upper < seen + count) return (lowerRounds + rounds) / 2.0;
        seen += count;
    }
    // Not reached while the counts add up to games, as upper is less than games.
    return lowerRounds;
}

std::string SummaryText(const SummaryStats& s, const SimOptions& options) {
    std::string text;
    text += "games          " + std::to_string(s.Games()) + " (seats " +
            SeatsText(options.seats, options.plays) + ", first seed " +
            std::to_string(options.seed) + ")\n";
    if (options.rules != DefaultRules) text += "rules          " + RulesList(options.rules) + "\n";
    text += "wins          ";
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (options.seats[seat] == NoPlayer) continue;
        text += " seat " + std::to_string(seat) + ": " + std::to_string(s.Wins(seat)) + " (" +
                fixed(100.0 * s.WinShare(seat), 1) + "%)";
    }
    if (showsIntervals(options)) {
        text += "\nwin share 95% ";
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (options.seats[seat] == NoPlayer) continue;
            const auto [low, high] = s.WinShareInterval(seat);
            text += " seat " + std::to_string(seat) + ": " +
                    fixed(s.WinShare(seat), ShareDecimals) + " [" + fixed(low, ShareDecimals) +
                    ", " + fixed(high, ShareDecimals) + "]";
        }
    }
    text += "\nrounds         mean " + fixed(s.RoundsMean(), 2) + ", median " +
            fixed(s.RoundsMedian(), 1) + ", max " + std::to_string(s.RoundsMax()) + "\n";
    text += "winner score   mean " + fixed(s.WinnerScoreMean(), 2) + ", max " +
            std::to_string(s.WinnerScoreMax()) + "\n";
    text += "failed turns   mean " + fixed(s.FailedTurnsMean(), 2) + " per game, max " +
            std::to_string(s.FailedTurnsMax()) + "\n";
    return text;
}

std::string SummaryJson(const SummaryStats& s, const SimOptions& options) {
    std::string seats, wins, shares, intervals;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string comma = seat == 0 ? "" : ",";
        seats += comma + "\"" + SeatName(options.seats[seat], options.plays[seat]) + "\"";
        wins += comma + std::to_string(s.Wins(seat));
        shares += comma + fixed(s.WinShare(seat), ShareDecimals);
        const auto [low, high] = s.WinShareInterval(seat);
        intervals +=
            comma + "[" + fixed(low, ShareDecimals) + "," + fixed(high, ShareDecimals) + "]";
    }
    if (showsIntervals(options)) shares += "],\"win_share_95\":[" + intervals;
    const std::string rules =
        options.rules == DefaultRules ? "" : ",\"rules\":\"" + RulesList(options.rules) + "\"";
    return "{\"games\":" + std::to_string(s.Games()) +
           ",\"first_seed\":" + std::to_string(options.seed) + rules + ",\"seats\":[" + seats +
           "],\"wins\":[" + wins + "],\"win_share\":[" + shares +
           "],\"rounds\":{\"mean\":" + fixed(s.RoundsMean(), 4) +
           ",\"median\":" + fixed(s.RoundsMedian(), 1) +
           ",\"max\":" + std::to_string(s.RoundsMax()) +
           "},\"winner_score\":{\"mean\":" + fixed(s.WinnerScoreMean(), 4) +
           ",\"max\":" + std::to_string(s.WinnerScoreMax()) +
           "},\"failed_turns_per_game\":{\"mean\":" + fixed(s.FailedTurnsMean(), 4) +
           ",\"max\":" + std::to_string(s.FailedTurnsMax()) + "}}\n";
}
