#include "SimSummary.h"

#include <algorithm>
#include <cstdio>

namespace {
double ratio(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}
} // namespace

void SummaryStats::Add(const GameRecord& record) {
    ++games;
    ++gamesByRounds[record.rounds];
    roundsSum += static_cast<std::uint64_t>(std::max(record.rounds, 0));
    roundsMax = std::max(roundsMax, record.rounds);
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
double SummaryStats::RoundsMean() const {
    return ratio(roundsSum, games);
}
double SummaryStats::WinnerScoreMean() const {
    return ratio(winnerScoreSum, gamesWon);
}
double SummaryStats::FailedTurnsMean() const {
    return ratio(failedTurnsSum, games);
}

// The middle game's rounds; with an even number of games, the mean of the two middle ones.
double SummaryStats::RoundsMedian() const {
    if (games == 0) return 0.0;
    const std::uint64_t lower = (games - 1) / 2;
    const std::uint64_t upper = games / 2;
    double lowerRounds = 0.0;
    std::uint64_t seen = 0;
    for (const auto& [rounds, count] : gamesByRounds) {
        if (seen <= lower && lower < seen + count) lowerRounds = rounds;
        if (seen <= upper && upper < seen + count) return (lowerRounds + rounds) / 2.0;
        seen += count;
    }
    return lowerRounds;
}

std::string SummaryText(const SummaryStats& s, const SimOptions& options) {
    std::string text;
    text += "games          " + std::to_string(s.Games()) + " (seats " + SeatsText(options.seats) +
            ", first seed " + std::to_string(options.seed) + ")\n";
    text += "wins          ";
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (options.seats[seat] == NoPlayer) continue;
        text += " seat " + std::to_string(seat) + ": " + std::to_string(s.Wins(seat)) + " (" +
                fixed(100.0 * s.WinShare(seat), 1) + "%)";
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
    std::string seats, wins, shares;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string comma = seat == 0 ? "" : ",";
        seats += comma + (options.seats[seat] == Computer ? "\"cpu\"" : "\"none\"");
        wins += comma + std::to_string(s.Wins(seat));
        shares += comma + fixed(s.WinShare(seat), 6);
    }
    return "{\"games\":" + std::to_string(s.Games()) +
           ",\"first_seed\":" + std::to_string(options.seed) + ",\"seats\":[" + seats +
           "],\"wins\":[" + wins + "],\"win_share\":[" + shares +
           "],\"rounds\":{\"mean\":" + fixed(s.RoundsMean(), 4) +
           ",\"median\":" + fixed(s.RoundsMedian(), 1) +
           ",\"max\":" + std::to_string(s.RoundsMax()) +
           "},\"winner_score\":{\"mean\":" + fixed(s.WinnerScoreMean(), 4) +
           ",\"max\":" + std::to_string(s.WinnerScoreMax()) +
           "},\"failed_turns_per_game\":{\"mean\":" + fixed(s.FailedTurnsMean(), 4) +
           ",\"max\":" + std::to_string(s.FailedTurnsMax()) + "}}\n";
}
