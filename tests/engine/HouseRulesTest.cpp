// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineFixture.h"
#include "RuleRanges.h"

namespace {
using HouseRules = EngineTest;

constexpr Rules bankAt(std::int32_t points) {
    Rules rules;
    rules.BankMinimum = points;
    return rules;
}

constexpr Rules entryAt(std::int32_t points) {
    Rules rules;
    rules.EntryMinimum = points;
    return rules;
}

constexpr Rules penalty(std::int32_t turns, std::int32_t points) {
    Rules rules;
    rules.PenaltyTurns = turns;
    rules.PenaltyPoints = points;
    return rules;
}

constexpr Rules NoPenalty = penalty(0, 0);

// A turn as the player leaves it before pressing Next Player.
struct Turn {
    std::int32_t turnTotal;
    std::array<std::int32_t, DiceCount> faces;
    std::vector<int> asideDice;
};

const Turn Failed{0, {2, 3, 4, 6, 6}, {}};

Turn pointsOf(std::int32_t points) {
    // A 5 on top of what is banked, or three 5s.
    if (points == 500) return {0, {5, 5, 5, 2, 3}, {0, 1, 2}};
    return {points - 50, {5, 2, 3, 4, 6}, {0}};
}

struct SettleCase {
    const char* what;
    Rules rules;
    std::int32_t scoreBefore;
    std::int32_t missesBefore;
    Turn turn;
    std::int32_t scoreAfter;
    std::int32_t missesAfter;
};

struct WinnerCase {
    const char* what;
    Rules rules;
    std::array<std::int32_t, SeatCount> scores;
    int winner;
};

Rules goalAndWinner(std::int32_t goal, WinnerRule winner) {
    Rules rules;
    rules.Goal = goal;
    rules.Winner = winner;
    return rules;
}
} // namespace

class HouseRulesGame : public HouseRules {
  protected:
    void Play(const Turn& turn) {
        LayDice(turn.faces);
        Game.TurnTotal = turn.turnTotal;
        for (std::size_t slot = 0; slot < turn.asideDice.size(); ++slot)
            PutDieAside(turn.asideDice[slot], static_cast<int>(slot));
        NextPlayer();
    }
};

TEST_F(HouseRulesGame, NextPlayerSettlesByTheRulesInForce) {
    const SettleCase cases[] = {
        {"bank 500 met", bankAt(500), 800, 3, pointsOf(500), 1300, 5},
        {"bank 500 missed by 50", bankAt(500), 800, 3, pointsOf(450), 800, 2},
        {"bank 50: a single 5 scores", bankAt(50), 800, 3, pointsOf(50), 850, 5},
        {"bank 1000 missed by 50", bankAt(1000), 800, 3, pointsOf(950), 800, 2},
        {"the default bank misses 300", DefaultRules, 800, 3, pointsOf(300), 800, 2},
        {"entry 1000 met at score 0", entryAt(1000), 0, 5, pointsOf(1000), 1000, 5},
        {"entry 1000 missed by 50 at score 0", entryAt(1000), 0, 5, pointsOf(950), 0, 4},
        {"entry no longer applies on the board", entryAt(1000), 50, 5, pointsOf(350), 400, 5},
        {"entry 0 is the bank minimum", entryAt(0), 0, 5, pointsOf(350), 350, 5},
        {"the 3rd failed turn of 3x500", penalty(3, 500), 2000, 1, Failed, 1500, 3},
        {"the 2nd failed turn of 3x500", penalty(3, 500), 2000, 2, Failed, 2000, 1},
        {"a penalty larger than the score", penalty(3, 500), 300, 1, Failed, 0, 3},
        {"a penalty of 0 points starts the count again", penalty(1, 0), 700, 1, Failed, 700, 1},
        {"a 9-turn count after a scoring turn", penalty(9, 5000), 700, 1, pointsOf(350), 1050, 9},
        {"no penalty: a failed turn costs nothing", NoPenalty, 700, 0, Failed, 700, 0},
        {"no penalty: a scoring turn keeps no count", NoPenalty, 700, 0, pointsOf(500), 1200, 0},
    };
    for (const SettleCase& c : cases) {
        SetUp();
        GameRules = c.rules;
        StartWith({Human, Human, NoPlayer, NoPlayer});
        Game.Scores[0] = c.scoreBefore;
        Game.MissesLeft[0] = c.missesBefore;
        Play(c.turn);
        EXPECT_EQ(Game.Scores[0], c.scoreAfter) << c.what;
        EXPECT_EQ(Game.MissesLeft[0], c.missesAfter) << c.what;
        EXPECT_TRUE(warnings.empty()) << c.what;
    }
}

TEST_F(HouseRulesGame, APenaltyToZeroMakesTheSeatEnterAgain) {
    Rules rules = entryAt(1000);
    rules.PenaltyTurns = 2;
    rules.PenaltyPoints = 1000;
    GameRules = rules;
    StartWith({Human, NoPlayer, NoPlayer, NoPlayer});
    EXPECT_EQ(Game.MissesLeft[0], 2);
    Play(pointsOf(1000));
    EXPECT_EQ(Game.Scores[0], 1000);
    Play(pointsOf(950)); // on the board now: 950 scores
    EXPECT_EQ(Game.Scores[0], 1950);
    Play(Failed);
    Play(Failed);
    EXPECT_EQ(Game.Scores[0], 950);
    Play(Failed);
    Play(Failed);
    EXPECT_EQ(Game.Scores[0], 0);
    EXPECT_EQ(Game.MissesLeft[0], 2);
    Play(pointsOf(950));
    EXPECT_EQ(Game.Scores[0], 0) << "back at 0, the seat must enter again";
    EXPECT_EQ(Game.MissesLeft[0], 1);
    Play(pointsOf(1000));
    EXPECT_EQ(Game.Scores[0], 1000);
}

TEST_F(HouseRules, StartGameCountsThePenaltyTurnsInForce) {
    const std::pair<Rules, std::int32_t> cases[] = {
        {DefaultRules, 5}, {penalty(3, 500), 3}, {penalty(9, 0), 9}, {NoPenalty, 0}};
    for (const auto& [rules, misses] : cases) {
        SetUp();
        GameRules = rules;
        Game.MissesLeft = {1, 2, 3, 4};
        StartWith({Human, Human, Human, Human});
        EXPECT_EQ(Game.MissesLeft,
                  (std::array<std::int32_t, SeatCount>{misses, misses, misses, misses}));
    }
}

TEST_F(HouseRules, EndOfRoundCheckUsesTheGoalAndTheWinnerRule) {
    using enum WinnerRule;
    const WinnerCase cases[] = {
        {"goal 2000 reached exactly", goalAndWinner(2000, LowestScore), {1999, 2000, 0, 0}, 1},
        {"goal 2000 missed by 1", goalAndWinner(2000, LowestScore), {1999, 1500, 0, 0}, -1},
        {"goal 20000 not reached at 19950",
         goalAndWinner(20000, LowestScore),
         {19950, 10000, 0, 0},
         -1},
        {"lowest of those at the goal",
         goalAndWinner(5000, LowestScore),
         {7000, 5500, 6000, 100},
         1},
        {"highest of those at the goal",
         goalAndWinner(5000, HighestScore),
         {7000, 5500, 8000, 9999},
         3},
        {"highest: a tie goes to the seat further left",
         goalAndWinner(5000, HighestScore),
         {5000, 8000, 6000, 8000},
         1},
        {"lowest: a tie goes to the seat further left",
         goalAndWinner(5000, LowestScore),
         {9000, 5500, 5500, 4999},
         1},
        {"highest: the most points overall need not be at the goal",
         goalAndWinner(10000, HighestScore),
         {9999, 0, 0, 0},
         -1},
    };
    for (const WinnerCase& c : cases) {
        SetUp();
        GameRules = c.rules;
        std::vector<int> statistics;
        Hooks.UpdateStatistics = [&](int seat) { statistics.push_back(seat); };
        StartWith({Human, Computer, Human, Computer});
        Game.Scores = c.scores;
        EXPECT_EQ(FindWinner(), c.winner) << c.what;
        EndOfRoundCheck();
        EXPECT_EQ(Game.GameRunning, c.winner == -1 ? 1 : 0) << c.what;
        EXPECT_EQ(statistics, c.winner == -1 ? std::vector<int>{} : std::vector<int>{c.winner})
            << c.what;
    }
}

TEST(RuleRanges, AcceptTheChoicesAndRefuseTheRest) {
    struct RangeCase {
        const char* what;
        Rules rules;
        std::optional<RuleName> refused;
    };
    const auto with = [](auto change) {
        Rules rules;
        change(rules);
        return rules;
    };
    const RangeCase cases[] = {
        {"the defaults", DefaultRules, std::nullopt},
        {"goal 1000", with([](Rules& r) { r.Goal = 1000; }), std::nullopt},
        {"goal 20000", with([](Rules& r) { r.Goal = 20000; }), std::nullopt},
        {"goal 500", with([](Rules& r) { r.Goal = 500; }), RuleName::Goal},
        {"goal 20500", with([](Rules& r) { r.Goal = 20500; }), RuleName::Goal},
        {"goal off its step", with([](Rules& r) { r.Goal = 2250; }), RuleName::Goal},
        {"bank 50", bankAt(50), std::nullopt},
        {"bank 1000", bankAt(1000), std::nullopt},
        {"bank 0", bankAt(0), RuleName::BankMinimum},
        {"bank 1050", bankAt(1050), RuleName::BankMinimum},
        {"bank off its step", bankAt(375), RuleName::BankMinimum},
        {"entry 2000", entryAt(2000), std::nullopt},
        {"entry at the bank minimum", entryAt(350), std::nullopt},
        {"entry below the bank minimum", entryAt(300), RuleName::EntryMinimum},
        {"entry 2050", entryAt(2050), RuleName::EntryMinimum},
        {"entry off its step", entryAt(1010), RuleName::EntryMinimum},
        {"penalty 1x0", penalty(1, 0), std::nullopt},
        {"penalty 9x5000", penalty(9, 5000), std::nullopt},
        {"no penalty", NoPenalty, std::nullopt},
        {"0 turns with points", penalty(0, 1000), RuleName::Penalty},
        {"10 turns", penalty(10, 1000), RuleName::Penalty},
        {"5050 points", penalty(5, 5050), RuleName::Penalty},
        {"points off their step", penalty(5, 120), RuleName::Penalty},
        {"highest", goalAndWinner(10000, WinnerRule::HighestScore), std::nullopt},
        {"an unknown winner rule", with([](Rules& r) { r.Winner = static_cast<WinnerRule>(2); }),
         RuleName::Winner},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(FirstRuleOutOfRange(c.rules), c.refused) << c.what;
}
