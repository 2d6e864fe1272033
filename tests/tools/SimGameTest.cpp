// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimGame.h"
#include "GameCommands.h"
#include "SimOutput.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Replays a game's trace by the rules of a turn's end and checks it against
// the game's final figures.
void ExpectTraceAgreesWithTheGame(const GameRecord& game, const SeatKinds& seats) {
    SeatNumbers score{};
    // Counts down: each seat starts with five misses to go.
    SeatNumbers misses{5, 5, 5, 5};
    std::vector<int> turnSeats;
    int throwsThisTurn = 0;
    int throwingSeat = -1;
    for (const TraceEvent& event : game.trace) {
        if (const auto* t = std::get_if<ThrowSeen>(&event)) {
            // The counter goes back to 0 when a turn settles, so 0 marks the first throw of the
            // next one. That throw decides whose turn it is, and the later throws and the
            // settlement are held against it.
            if (throwsThisTurn++ == 0) {
                EXPECT_EQ(t->states, (DiceNumbers{1, 1, 1, 1, 1})) << "a turn's first throw";
                throwingSeat = t->seat;
            }
            EXPECT_EQ(t->seat, throwingSeat);
            EXPECT_TRUE(std::ranges::all_of(t->faces, [](int f) { return f >= 1 && f <= 6; }));
            continue;
        }
        // What is not a throw must be a settled turn; std::get would throw on any other kind of
        // event and fail the test.
        const TurnSeen& turn = std::get<TurnSeen>(event);
        // This leaves only the helper, not the test that called it.
        ASSERT_GT(throwsThisTurn, 0) << "a turn settled without a throw";
        throwsThisTurn = 0;
        EXPECT_EQ(turn.seat, throwingSeat);
        turnSeats.push_back(turn.seat);
        const int s = turn.seat;
        if (turn.failed) {
            EXPECT_EQ(turn.scored, 0);
            // The fifth failure in a row brings 5 down to 0. Only then are the points taken, with
            // the score stopping at 0 rather than going negative, and the count starts afresh.
            if (--misses[s] == 0) {
                misses[s] = MissesBeforePenalty;
                score[s] = std::max(0, score[s] - PenaltyPoints);
            }
        } else {
            EXPECT_GE(turn.scored, MinimumTurnPoints);
            score[s] += turn.scored;
            // A turn that scores wipes out the misses gathered so far, so only failures in a row
            // lead to a penalty.
            misses[s] = MissesBeforePenalty;
        }
        // The event carries the figures after the turn, so the comparison has to come after the
        // update above. Checking at each turn shows where the two first part, not just that the
        // totals differ.
        EXPECT_EQ(turn.score, score[s]);
        EXPECT_EQ(turn.misses, misses[s]);
    }
    EXPECT_EQ(score, game.scores);
    EXPECT_EQ(misses, game.misses);

    // Turns go round the taken seats, and the game ends with a complete round.
    std::vector<int> taken;
    for (int seat = 0; seat < SeatCount; ++seat)
        if (seats[seat] != NoPlayer) taken.push_back(seat);
    // The round counter stands one past the last complete round: 22 rounds with two players mean
    // 21 * 2 = 42 turns. With no seat taken the product is 0, so the loop below does not run and
    // never divides by zero.
    ASSERT_EQ(turnSeats.size(), (game.rounds - 1) * taken.size());
    // Play starts at the lowest taken seat and skips the empty ones. With seats 1 and 3 taken,
    // turn 4 has 4 % 2 = 0 and belongs to seat 1.
    for (std::size_t i = 0; i < turnSeats.size(); ++i)
        EXPECT_EQ(turnSeats[i], taken[i % taken.size()]);
    EXPECT_EQ(game.turns, turnSeats.size());
    EXPECT_EQ(game.failedTurns,
              static_cast<std::uint64_t>(std::ranges::count_if(game.trace, [](const TraceEvent& e) {
                  const auto* t = std::get_if<TurnSeen>(&e);
                  return t && t->failed;
              })));
}

TEST(SimGame, TheTraceAgreesWithTheGameItShows) {
    // Covers neighbouring seats, seats with gaps, a full table and a lone player; with three seeds
    // each that makes twelve games.
    for (const SeatKinds& seats : {SeatKinds{Computer, Computer, NoPlayer, NoPlayer},
                                   SeatKinds{NoPlayer, Computer, NoPlayer, Computer},
                                   SeatKinds{Computer, Computer, Computer, Computer},
                                   SeatKinds{NoPlayer, NoPlayer, Computer, NoPlayer}}) {
        for (std::uint32_t seed : {0U, 1U, 77U}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed);
            const GameRecord game = PlayGame(seed, seats, true);
            ExpectTraceAgreesWithTheGame(game, seats);
            // Must stop here on a bad winner, since the value is used as an index right below.
            ASSERT_TRUE(IsSeat(game.winner));
            EXPECT_NE(seats[game.winner], NoPlayer);
            EXPECT_GE(game.scores[game.winner], WinningPoints);
            for (int seat = 0; seat < SeatCount; ++seat) {
                if (seats[seat] != NoPlayer && game.scores[seat] >= WinningPoints) {
                    // Among the seats that reached the winning points, the winner is the one with
                    // the lowest score, not the highest. If seats with 10250 and 10400 both got
                    // there, the one with 10250 wins; equal scores pass for either.
                    EXPECT_GE(game.scores[seat], game.scores[game.winner]);
                }
            }
        }
    }
}

// Whole games worked out apart from this code, value by value of the generator:
// any change in what is drawn, or in which order, shows in the dice places and
// in the number of values drawn.
TEST(SimGame, WholeGamesDrawTheirValuesInTheOrderOfTheRules) {
    struct KnownGame {
        std::uint32_t seed;
        SeatKinds seats;
        const char* line;
    };
    // The seeds include 0 and 4294967295, the two ends of the 32-bit range. Empty seats keep a
    // score of 0 and all five misses. The text is compared as a whole, so a change in GameLine's
    // format breaks these cases even when the play is the same.
    const KnownGame games[] = {
        {1,
         {Computer, Computer, NoPlayer, NoPlayer},
         "seed=1 rounds=22 winner=1 scores=6750,10250,0,0 misses=2,5,5,5 faces=4,4,5,3,4 "
         "x=82,241,419,351,149 y=72,27,126,54,128 draws=1856"},
        {7,
         {Computer, NoPlayer, Computer, Computer},
         "seed=7 rounds=20 winner=0 scores=10200,0,4300,6800 misses=5,5,5,5 faces=6,2,5,5,3 "
         "x=366,227,100,33,148 y=203,119,102,48,199 draws=2806"},
        {12345,
         {Computer, Computer, Computer, Computer},
         "seed=12345 rounds=10 winner=1 scores=3000,12550,7500,600 misses=5,5,5,1 "
         "faces=2,6,6,3,4 x=293,73,105,23,204 y=89,92,169,174,172 draws=1681"},
        {0,
         {NoPlayer, NoPlayer, NoPlayer, Computer},
         "seed=0 rounds=3 winner=3 scores=0,0,0,10000 misses=5,5,5,5 faces=6,1,1,1,1 "
         "x=299,39,238,229,206 y=144,181,26,113,203 draws=58"},
        {4294967295U,
         {NoPlayer, Computer, NoPlayer, Computer},
         "seed=4294967295 rounds=32 winner=1 scores=0,10400,0,7700 misses=5,5,5,5 "
         "faces=5,5,5,6,2 x=63,221,151,292,212 y=144,140,63,140,210 draws=2874"},
    };
    for (const KnownGame& known : games)
        EXPECT_EQ(GameLine(PlayGame(known.seed, known.seats, false)), known.line);
}

TEST(SimGame, AGameDependsOnItsSeedAlone) {
    const SeatKinds seats{Computer, Computer, Computer, NoPlayer};
    const GameRecord first = PlayGame(5, seats, true);
    // Played only to disturb: a generator or other state shared between games would make the
    // second game with seed 5 differ from the first.
    PlayGame(6, seats, false);
    const GameRecord again = PlayGame(5, seats, true);
    EXPECT_EQ(again.scores, first.scores);
    EXPECT_EQ(again.faces, first.faces);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.draws, first.draws);
    // Only the length of the traces is compared, not their events.
    EXPECT_EQ(again.trace.size(), first.trace.size());
    // Rules out games that agree merely because nothing was drawn.
    EXPECT_GT(first.draws, 0U);
    // The last argument asks for the trace; without it the record's trace stays empty.
    EXPECT_TRUE(PlayGame(5, seats, false).trace.empty());
}
} // namespace
