// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameNews.h"
#include "EngineFixture.h"
#include "PointerInput.h"
#include "TableGeometry.h"

#include <utility>
#include <vector>

namespace {
class GameNewsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WatchGameNews([this] { return listening; },
                      [this](const GameNews& news) { told.push_back(news); });
    }

    // Lays the dice as after a throw by the seat on turn, and tells it.
    void thrown(std::array<std::int32_t, DiceCount> faces) {
        LayDice(faces);
        Hooks.ScatterDice();
        Hooks.DrawDiceTable();
    }

    std::vector<GameNews> heard() { return std::exchange(told, {}); }

    bool listening = true;
    std::vector<GameNews> told;
};

struct ThrowCase {
    const char* what;
    std::array<std::int32_t, DiceCount> faces;
    bool scores;
};
} // namespace

TEST_F(GameNewsTest, AThrowIsToldInTheOrderTheKeysWalkTheTableAndWhetherItScores) {
    StartWith({Human, Human, NoPlayer, NoPlayer});
    heard();
    const ThrowCase cases[] = {
        {"singles", {1, 5, 3, 3, 6}, true},         {"nothing", {2, 3, 4, 6, 6}, false},
        {"three of a kind", {2, 2, 2, 4, 6}, true}, {"a straight", {2, 3, 4, 5, 6}, true},
        {"pairs", {2, 2, 3, 3, 4}, false},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayDice(c.faces);
        // Two rows, the lower first in die order; the keys walk the upper one
        // from the left first.
        const std::array<int, DiceCount> rows{1, 0, 0, 1, 0};
        const std::array<int, DiceCount> columns{50, 300, 100, 20, 200};
        for (int die = 0; die < DiceCount; ++die) {
            Game.DieY[die] = TableTop + rows[die] * DieSize;
            Game.DieX[die] = columns[die];
        }
        Hooks.ScatterDice();
        Hooks.DrawDiceTable();
        const auto& f = c.faces;
        EXPECT_EQ(heard(),
                  std::vector<GameNews>{(ThrowNews{{f[2], f[4], f[1], f[3], f[0]}, c.scores})});
    }
    // Dice kept aside are not on the table.
    LayDice({1, 1, 1, 2, 3}, {KeptAside, KeptAside, KeptAside, OnTable, OnTable});
    Hooks.ScatterDice();
    Hooks.DrawDiceTable();
    ASSERT_EQ(heard().size(), 1U);
}

TEST_F(GameNewsTest, AHumansPutAsideTellsTheTurnPointsWhenItChangesThem) {
    StartWith({Human, Human, NoPlayer, NoPlayer});
    Game.TurnTotal = 300;
    thrown({1, 5, 3, 3, 6});
    heard();
    ClickTableDie(2); // a mark changes no points
    ClickSlot(0);     // the 3 goes aside: nothing it counts for
    EXPECT_EQ(heard(), std::vector<GameNews>{});
    ClickTableDie(0);
    ClickSlot(1);
    EXPECT_EQ(heard(), std::vector<GameNews>{(TurnPointsNews{400, true})});
    ClickSlot(1); // given back
    EXPECT_EQ(heard(), std::vector<GameNews>{(TurnPointsNews{300, false})});
}

TEST_F(GameNewsTest, TheEndOfATurnTellsHowItWentAndWhoIsOnTurn) {
    struct Case {
        const char* what;
        std::int32_t turnTotal;
        std::vector<int> aside; // of the faces 1, 5, 3, 3, 6
        std::int32_t score;
        std::int32_t missesLeft;
        TurnEndNews ended;
    };
    const Case cases[] = {
        {"banked", 300, {0}, 1000, 2, {0, TurnOutcome::Scored, 400, 1400, MissesBeforePenalty}},
        {"too few", 200, {0}, 1000, 3, {0, TurnOutcome::Failed, 0, 1000, 2}},
        {"nothing aside", 500, {}, 1000, 3, {0, TurnOutcome::Failed, 0, 1000, 2}},
        {"penalty",
         0,
         {},
         2500,
         1,
         {0, TurnOutcome::Penalty, PenaltyPoints, 2500 - PenaltyPoints, MissesBeforePenalty}},
        {"penalty at 600", 0, {}, 600, 1, {0, TurnOutcome::Penalty, 600, 0, MissesBeforePenalty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith({Human, NoPlayer, Human, NoPlayer});
        Game.Scores[0] = c.score;
        Game.MissesLeft[0] = c.missesLeft;
        Game.TurnTotal = c.turnTotal;
        thrown({1, 5, 3, 3, 6});
        for (std::size_t slot = 0; slot < c.aside.size(); ++slot)
            PutDieAside(c.aside[slot], static_cast<int>(slot));
        Hooks.DrawDiceTable();
        heard();
        NextPlayer();
        // The table cleared for the next seat is no news of its own.
        EXPECT_EQ(heard(), std::vector<GameNews>{(TurnNews{c.ended, 2})});
    }
}

TEST_F(GameNewsTest, WithoutAPenaltyAFailedTurnIsNeverTakenForOne) {
    GameRules.PenaltyTurns = 0;
    GameRules.PenaltyPoints = 0;
    StartWith({Human, NoPlayer, Human, NoPlayer});
    Game.Scores[0] = 1000;
    thrown({2, 3, 4, 6, 6});
    heard();
    NextPlayer();
    EXPECT_EQ(heard(), std::vector<GameNews>{
                           (TurnNews{TurnEndNews{0, TurnOutcome::Failed, 0, 1000, 0}, 2})});
}

TEST_F(GameNewsTest, AGameStartsWithWhoIsOnTurnAndEndsWithNobody) {
    StartWith({NoPlayer, Human, Human, NoPlayer});
    EXPECT_EQ(heard(), std::vector<GameNews>{(TurnNews{std::nullopt, 1})});
    NextPlayer(); // refused before the first throw
    EXPECT_EQ(heard(), std::vector<GameNews>{});
    warnings.clear();

    Game.CurrentPlayer = 2;
    Game.Scores[2] = 9800;
    Game.TurnTotal = 300;
    thrown({1, 2, 3, 4, 6});
    PutDieAside(0, 0);
    Hooks.DrawDiceTable();
    heard();
    NextPlayer();
    ASSERT_EQ(warnings.size(), 1U); // the winner
    EXPECT_EQ(heard(),
              std::vector<GameNews>{(TurnNews{
                  TurnEndNews{2, TurnOutcome::Scored, 400, 10200, MissesBeforePenalty}, -1})});
}

TEST_F(GameNewsTest, AComputersThrowsAndPutAsidesAreToldOnlyWhileItIsShownPlaying) {
    for (const std::int32_t delay : {2, 0}) {
        SCOPED_TRACE(delay);
        StartWith({Computer, Human, NoPlayer, NoPlayer});
        Game.Delay = delay;
        heard();
        thrown({1, 5, 3, 3, 6});
        PutDieAside(0, 0);
        PutDieAside(1, 1);
        Hooks.DrawDiceTable();
        std::vector<GameNews> steps{ThrowNews{{1, 5, 3, 3, 6}, true},
                                    PutAsideNews{{1, 5}, 150, false}};
        if (delay == 0) steps.clear();
        EXPECT_EQ(heard(), steps);
        NextPlayer();
        EXPECT_EQ(heard(),
                  std::vector<GameNews>{(TurnNews{
                      TurnEndNews{0, TurnOutcome::Failed, 0, 0, MissesBeforePenalty - 1}, 1})});
    }
}

TEST_F(GameNewsTest, NothingIsToldWhileNobodyListensNorAfterwardsOfWhatWentUnseen) {
    StartWith({Human, Human, NoPlayer, NoPlayer});
    heard();
    listening = false;
    thrown({1, 5, 3, 3, 6});
    PutDieAside(0, 0);
    Hooks.DrawDiceTable();
    EXPECT_EQ(heard(), std::vector<GameNews>{});
    listening = true;
    Game.Scores[0] = 5000; // as if it changed unseen
    NextPlayer();
    EXPECT_EQ(heard(), std::vector<GameNews>{(TurnNews{std::nullopt, 1})});
}
