#include "SimGame.h"
#include "GameCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Replays a game's trace by the rules of a turn's end and checks it against
// the game's final figures.
void ExpectTraceAgreesWithTheGame(const GameRecord& game, const SeatKinds& seats) {
    SeatNumbers score{};
    SeatNumbers misses{5, 5, 5, 5};
    std::vector<int> turnSeats;
    int throwsThisTurn = 0;
    int throwingSeat = -1;
    for (const TraceEvent& event : game.trace) {
        if (const auto* t = std::get_if<ThrowSeen>(&event)) {
            if (throwsThisTurn++ == 0) {
                EXPECT_EQ(t->states, (DiceNumbers{1, 1, 1, 1, 1})) << "a turn's first throw";
                throwingSeat = t->seat;
            }
            EXPECT_EQ(t->seat, throwingSeat);
            EXPECT_TRUE(std::ranges::all_of(t->faces, [](int f) { return f >= 1 && f <= 6; }));
            continue;
        }
        const TurnSeen& turn = std::get<TurnSeen>(event);
        ASSERT_GT(throwsThisTurn, 0) << "a turn settled without a throw";
        throwsThisTurn = 0;
        EXPECT_EQ(turn.seat, throwingSeat);
        turnSeats.push_back(turn.seat);
        const int s = turn.seat;
        if (turn.failed) {
            EXPECT_EQ(turn.scored, 0);
            if (--misses[s] == 0) {
                misses[s] = MissesBeforePenalty;
                score[s] = std::max(0, score[s] - PenaltyPoints);
            }
        } else {
            EXPECT_GE(turn.scored, MinimumTurnPoints);
            score[s] += turn.scored;
            misses[s] = MissesBeforePenalty;
        }
        EXPECT_EQ(turn.score, score[s]);
        EXPECT_EQ(turn.misses, misses[s]);
    }
    EXPECT_EQ(score, game.scores);
    EXPECT_EQ(misses, game.misses);

    // Turns go round the taken seats, and the game ends with a complete round.
    std::vector<int> taken;
    for (int seat = 0; seat < SeatCount; ++seat)
        if (seats[seat] != NoPlayer) taken.push_back(seat);
    ASSERT_EQ(turnSeats.size(), (game.rounds - 1) * taken.size());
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
    for (const SeatKinds& seats : {SeatKinds{Computer, Computer, NoPlayer, NoPlayer},
                                   SeatKinds{NoPlayer, Computer, NoPlayer, Computer},
                                   SeatKinds{Computer, Computer, Computer, Computer},
                                   SeatKinds{NoPlayer, NoPlayer, Computer, NoPlayer}}) {
        for (std::uint32_t seed : {0U, 1U, 77U}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed);
            const GameRecord game = PlayGame(seed, seats, true);
            ExpectTraceAgreesWithTheGame(game, seats);
            ASSERT_TRUE(IsSeat(game.winner));
            EXPECT_NE(seats[game.winner], NoPlayer);
            EXPECT_GE(game.scores[game.winner], WinningPoints);
            for (int seat = 0; seat < SeatCount; ++seat) {
                if (seats[seat] != NoPlayer && game.scores[seat] >= WinningPoints) {
                    EXPECT_GE(game.scores[seat], game.scores[game.winner]);
                }
            }
        }
    }
}

TEST(SimGame, AGameDependsOnItsSeedAlone) {
    const SeatKinds seats{Computer, Computer, Computer, NoPlayer};
    const GameRecord first = PlayGame(5, seats, true);
    PlayGame(6, seats, false);
    const GameRecord again = PlayGame(5, seats, true);
    EXPECT_EQ(again.scores, first.scores);
    EXPECT_EQ(again.faces, first.faces);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.draws, first.draws);
    EXPECT_EQ(again.trace.size(), first.trace.size());
    EXPECT_GT(first.draws, 0U);
    EXPECT_TRUE(PlayGame(5, seats, false).trace.empty());
}
} // namespace
