// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimSummary.h"

#include <gtest/gtest.h>

namespace {
// Checks the figures kept over many games, from records that hold just the rounds, the winner, the
// winner's score and the failed turns. Records go in through Add, partial results are joined with
// Merge, and the text and JSON printers read the result together with the options. The winner is
// also the index into the scores, so it has to be a valid seat number.
GameRecord game(std::int32_t rounds, int winner, std::int32_t winnerScore, std::uint64_t failed) {
    GameRecord r;
    r.rounds = rounds;
    r.winner = winner;
    r.scores[winner] = winnerScore;
    r.failedTurns = failed;
    return r;
}

TEST(SimSummary, FiguresOverTheGames) {
    SummaryStats s;
    s.Add(game(10, 0, 10000, 4));
    // The rounds come in as 10, 30, 20, so the median of 20 is right only if they are put in
    // order; the last game added and the middle one happen to agree.
    s.Add(game(30, 1, 12000, 10));
    s.Add(game(20, 1, 11000, 1));
    EXPECT_EQ(s.Games(), 3U);
    EXPECT_EQ(s.Wins(0), 1U);
    EXPECT_EQ(s.Wins(1), 2U);
    EXPECT_DOUBLE_EQ(s.WinShare(1), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(s.RoundsMean(), 20.0);
    EXPECT_DOUBLE_EQ(s.RoundsMedian(), 20.0);
    EXPECT_EQ(s.RoundsMax(), 30);
    EXPECT_DOUBLE_EQ(s.WinnerScoreMean(), 11000.0);
    EXPECT_EQ(s.WinnerScoreMax(), 12000);
    EXPECT_DOUBLE_EQ(s.FailedTurnsMean(), 5.0);
    EXPECT_EQ(s.FailedTurnsMax(), 10U);

    // The rounds are now 10, 20, 21, 30, and the median is (20 + 21) / 2 = 20.5.
    s.Add(game(21, 0, 10500, 0));
    EXPECT_DOUBLE_EQ(s.RoundsMedian(), 20.5) << "even count: mean of the middle two";
    // Here both middle games have the same number of rounds, so the search for the second one must
    // not move on past 20.
    SummaryStats same;
    same.Add(game(20, 0, 10000, 0));
    same.Add(game(20, 0, 10000, 0));
    EXPECT_DOUBLE_EQ(same.RoundsMedian(), 20.0);
}

TEST(SimSummary, MergingGivesWhatAddingInOneGoGives) {
    const std::vector<GameRecord> games{game(12, 0, 10100, 3), game(7, 1, 15000, 9),
                                        game(40, 1, 10050, 2), game(12, 0, 10000, 5),
                                        game(9, 1, 10400, 0)};
    SummaryStats all, front, back;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Games 0 and 1 go to the front part, the other three to the back. Twelve rounds occur in
        // both parts, so merging has to add up the counts of equal values.
        all.Add(games[i]);
        (i < 2 ? front : back).Add(games[i]);
    }
    // Merges the earlier games into the later ones, so the result must not depend on the order
    // either.
    back.Merge(front);
    SimOptions options;
    EXPECT_EQ(SummaryText(back, options), SummaryText(all, options));
    EXPECT_EQ(SummaryJson(back, options), SummaryJson(all, options));
}

TEST(SimSummary, TextAndJsonShowTheSameFigures) {
    SummaryStats s;
    s.Add(game(10, 0, 10000, 4));
    // With the game before, the rounds give (10 + 31) / 2 = 20.5, the scores (10000 + 12050) / 2 =
    // 11025 and the failed turns (4 + 9) / 2 = 6.5.
    s.Add(game(31, 1, 12050, 9));
    SimOptions options;
    options.seed = 42;
    EXPECT_EQ(SummaryText(s, options), "games          2 (seats cpu,cpu,none,none, first seed 42)\n"
                                       "wins           seat 0: 1 (50.0%) seat 1: 1 (50.0%)\n"
                                       "rounds         mean 20.50, median 20.5, max 31\n"
                                       "winner score   mean 11025.00, max 12050\n"
                                       "failed turns   mean 6.50 per game, max 9\n");
    // Unlike the text, which leaves out empty seats, the JSON arrays keep an entry for all four,
    // so an index is always the seat number.
    EXPECT_EQ(SummaryJson(s, options),
              "{\"games\":2,\"first_seed\":42,\"seats\":[\"cpu\",\"cpu\",\"none\",\"none\"],"
              "\"wins\":[1,1,0,0],\"win_share\":[0.500000,0.500000,0.000000,0.000000],"
              "\"rounds\":{\"mean\":20.5000,\"median\":20.5,\"max\":31},"
              "\"winner_score\":{\"mean\":11025.0000,\"max\":12050},"
              "\"failed_turns_per_game\":{\"mean\":6.5000,\"max\":9}}\n");
}
TEST(SimSummary, SeatsThatPlayForPointsOrToWinShowTheirWinSharesWithAnInterval) {
    SummaryStats s;
    for (int g = 0; g < 100; ++g)
        s.Add(game(10, g % 2, 10000, 0));
    // Seats 0 and 1 win in turn, 50 games each. At a share of one half the interval lies evenly
    // around it: 0.5 plus or minus 0.096168.
    const auto [low, high] = s.WinShareInterval(0);
    EXPECT_NEAR(low, 0.403832, 1e-6) << "Wilson's interval of 50 in 100";
    EXPECT_NEAR(high, 0.596168, 1e-6);

    SimOptions options;
    // One seat that does not play Classic is enough to show the intervals, and they are then
    // printed for the cpu seat as well.
    options.plays[1] = SeatPlay::Expert;
    const std::string text = SummaryText(s, options);
    EXPECT_NE(text.find("(seats cpu,expert,none,none,"), std::string::npos) << text;
    EXPECT_NE(text.find("\nwin share 95%  seat 0: 0.500000 [0.403832, 0.596168] seat 1: 0.500000 "
                        "[0.403832, 0.596168]\n"),
              std::string::npos)
        << text;
    const std::string json = SummaryJson(s, options);
    EXPECT_NE(json.find("\"seats\":[\"cpu\",\"expert\",\"none\",\"none\"]"), std::string::npos);
    EXPECT_NE(json.find("\"win_share_95\":[[0.403832,0.596168],[0.403832,0.596168],"),
              std::string::npos)
        << json;

    // The figures are the same as before; only the way seat 1 plays decides whether the intervals
    // appear.
    options.plays[1] = SeatPlay::Classic;
    EXPECT_EQ(SummaryText(s, options).find("95%"), std::string::npos) << "classic seats only";
    EXPECT_EQ(SummaryJson(s, options).find("win_share_95"), std::string::npos);
}
} // namespace
