// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedTurnFixture.h"

namespace {
struct HouseRuleCase {
    const char* what;
    std::int32_t bank;
    std::int32_t entry;
    std::int32_t scoreBefore;
    std::int32_t banked;
    std::string faces;
    std::optional<NextDraw> draw;
    char decision;      // 'A' throw again, 'S' end the turn
    std::int32_t score; // after the turn; later throws score nothing
};

class ComputerHouseRules : public ScriptedTurnTest {
  protected:
    void SetUp() override {
        ScriptedTurnTest::SetUp();
        GameRules = DefaultRules;
    }
    void TearDown() override {
        GameRules = DefaultRules;
        ScriptedTurnTest::TearDown();
    }
};

// The classic computer's rows that compare with the bank minimum, each on
// either side of a minimum other than the default (which decides the other way).
TEST_F(ComputerHouseRules, ComparesWithTheMinimumInForce) {
    const HouseRuleCase cases[] = {
        {"one left, 350 in all, bank 500", 500, 0, 0, 250, "kkk16", {}, 'A', 0},
        {"one left, 550 in all, bank 500", 500, 0, 0, 450, "kkk16", {}, 'S', 550},
        {"one left, 250 in all, bank 50", 50, 0, 0, 0, "22256", {}, 'S', 250},
        {"two left, 350 banked, bank 500", 500, 0, 0, 350, "66623", {}, 'A', 0},
        {"two left, 500 banked, bank 500", 500, 0, 0, 500, "66623", {}, 'S', 1100},
        {"margin 80 over bank 400 not reached at 450", 400, 0, 0, 450, "k1236", Margin(80), 'A', 0},
        {"margin 80 over bank 300 reached at 450", 300, 0, 0, 450, "k1236", Margin(80), 'S', 550},
        {"entry 1000 at score 0: 350 is not enough", 350, 1000, 0, 250, "kkk16", {}, 'A', 0},
        {"entry 1000 at score 0: 1050 is", 350, 1000, 0, 1000, "kkk52", {}, 'S', 1050},
        {"entry 1000 on the board: 350 is enough", 350, 1000, 500, 250, "kkk16", {}, 'S', 850},
    };
    for (const HouseRuleCase& c : cases) {
        SetUp();
        events.clear();
        GameRules.BankMinimum = c.bank;
        GameRules.EntryMinimum = c.entry;
        script = {{c.faces, c.draw}};
        PrepareThrow(c.banked, c.faces);
        Game.Scores[0] = c.scoreBefore;
        ComputerTurn();
        ASSERT_FALSE(Decisions().empty()) << c.what;
        EXPECT_EQ(Decisions().front(), c.decision) << c.what;
        EXPECT_EQ(Game.Scores[0], c.score) << c.what;
        TearDown();
    }
}
} // namespace
