// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedTurnFixture.h"

namespace {
// Plays whole computer turns against scripted dice and checks which dice are chosen, what they
// score, and whether the computer throws again or stops. The fixture's ScatterDice hook puts in
// the faces and seeds the random draw, and its DrawDiceTable hook records each choice in `choices`
// and `events`, which the tests read once ComputerTurn has returned. One test follows a turn
// through five throws; the parameterized one checks the first choice of each table row.
// PrepareThrow has to run before ComputerTurn with the same faces as the first script entry,
// because the hook compares its 'k' marks with the dice states.
TEST_F(ScriptedTurnTest, AWholeTurnOfFiveThrows) {
    // The fourth throw uses up the last die, so all five are thrown again; that fifth throw scores
    // nothing and ends the turn.
    script = {{"13446", Margin(123)},
              {"k5523", Margin(0)},
              {"kkk16", std::nullopt},
              {"kkkk5", Coin(1)},
              {"23346", std::nullopt}};
    PrepareThrow(0, "13446");
    ComputerTurn();

    // A pause before the first throw, then one after each throw and each choice.
    EXPECT_EQ(events, "rrTrrCrrTrrCrrTrrCrrTrrCrrTrrCrrE");
    ASSERT_EQ(choices.size(), 5U);
    // The position is the slot and the digit the die: ".12.." is die 1 in slot 1 and die 2 in slot
    // 2.
    const std::vector<std::string> slots{"0....", ".12..", "...3.", "....4", "....."};
    // Points banked before each choice, so every entry is the sum of the earlier selections: 100 +
    // 100 + 100 + 50 = 350.
    const std::vector<std::int32_t> banked{0, 100, 200, 300, 350};
    const std::vector<std::int32_t> points{100, 100, 100, 50, 0};
    // The count starts again with each throw, as the hook reseeds the generator after the dice
    // have been rolled.
    const std::vector<std::uint64_t> draws{1, 1, 0, 1, 0};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        SCOPED_TRACE("throw " + std::to_string(i + 1));
        EXPECT_EQ(choices[i].slots, slots[i]);
        EXPECT_EQ(choices[i].turnTotal, banked[i]);
        EXPECT_EQ(choices[i].selectionPoints, points[i]);
        EXPECT_EQ(choices[i].draws, draws[i]);
    }
    EXPECT_EQ(Decisions(), "AAAAS");
    // The failed fifth throw loses the 350 banked points and costs one of the five misses.
    EXPECT_EQ(Game.Scores[0], 0);
    EXPECT_EQ(Game.MissesLeft[0], 4);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_EQ(Game.MustThrow, 1);
}

// One throw and what the computer should make of it. All expectations concern the first choice
// except `score`, which is read after the whole turn.
struct DecisionCase {
    const char* name;
    // Either 0 for a fresh turn or at least the worth of a single 5: PrepareThrow puts a 5 aside
    // and stores the rest, so 450 becomes a TurnTotal of 400 plus that 5.
    std::int32_t banked;
    std::string faces; // 'k': kept aside from an earlier throw
    // Empty means seed 0, not that nothing is drawn: FourFours leaves it empty and still expects
    // one draw.
    std::optional<NextDraw> draw;
    std::string slots;   // after the choice: each chosen die in its own slot
    int left;            // dice left on the table
    std::uint64_t draws; // coin or margin drawn: 1
    std::int32_t total;  // turn points once the chosen dice are scored
    char decision;       // 'A' throw again, 'S' end the turn
    std::int32_t score;  // the seat's score after the turn; later throws score nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecisionCase; otherwise failures print the raw bytes.
void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.name;
}

// The result becomes part of the test's name, so names must be unique within a suite and hold only
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<DecisionCase>& info) {
    return info.param.name;
}

// WithParamInterface rather than TestWithParam, since the fixture already derives from
// testing::Test.
class DecisionTest : public ScriptedTurnTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionTest, ChoosesAndDecides) {
    const DecisionCase& c = GetParam();
    // Only one throw is scripted. If the computer throws again, the fixture shows 23462, which
    // scores nothing, so every 'A' row expects a score of 0.
    script = {{c.faces, c.draw}};
    PrepareThrow(c.banked, c.faces);
    ComputerTurn();

    // Guards both front() calls below, as Decisions() gives one letter for each recorded choice.
    ASSERT_FALSE(choices.empty());
    const ChoiceSeen& first = choices.front();
    EXPECT_EQ(first.slots, c.slots);
    EXPECT_EQ(first.left, c.left);
    EXPECT_EQ(first.draws, c.draws);
    // The selection is not yet part of turnTotal here: TheFiveAfterThreeOnes has 1000 + 50 = 1050.
    EXPECT_EQ(first.turnTotal + first.selectionPoints, c.total);
    EXPECT_EQ(Decisions().front(), c.decision);
    EXPECT_EQ(Game.Scores[0], c.score);
    EXPECT_EQ(Game.CurrentPlayer, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, DecisionTest, testing::Values(
    DecisionCase{"ThreeTwosThenTheFive",     0,    "22256", {},          "0123.", 1, 0, 250,    'A', 0},
    DecisionCase{"ThreeOnes",                0,    "11134", {},          "012..", 2, 0, 1000,   'A', 0},
    DecisionCase{"TheFiveAfterThreeOnes",    1000, "kkk52", {},          "...3.", 1, 0, 1050,   'S', 1050},
    DecisionCase{"NothingAfterThreeOnes",    1000, "kkk34", {},          ".....", 2, 0, 1000,   'S', 0},
    DecisionCase{"FourFours",                0,    "44442", {},          "0123.", 1, 1, 4000,   'S', 4000},
    DecisionCase{"FiveOnesCoin0",            0,    "11111", Coin(0),     "01234", 0, 1, 100000, 'A', 0},
    DecisionCase{"FiveOnesCoin1",            0,    "11111", Coin(1),     "0123.", 1, 1, 10000,  'S', 10000},
    DecisionCase{"Straight",                 0,    "12345", {},          "01234", 0, 0, 2000,   'A', 0},
    DecisionCase{"MarginReached",            450,  "k1236", Margin(80),  ".1...", 3, 1, 550,    'S', 550},
    DecisionCase{"MarginNotReached",         450,  "k1236", Margin(200), ".1...", 3, 1, 550,    'A', 0}),
    CaseName);

// Pairs one point apart pin each limit. With one die left the new total counts (350 stops, 349
// goes on); with two left it is the points banked before the throw, so 349 goes on even with a
// total of 949. With three left the drawn margin is added: 430 stops at 350 + 80, 429 does not.
INSTANTIATE_TEST_SUITE_P(EdgeCases, DecisionTest, testing::Values(
    DecisionCase{"NothingOnTheFirstThrow",   0,    "23462", {},          ".....", 5, 0, 0,      'S', 0},
    DecisionCase{"ALoneOneInItsOwnSlot",     0,    "23416", Margin(0),   "...3.", 4, 1, 100,    'A', 0},
    DecisionCase{"ThreeSixesThrowTwoAgain",  0,    "66623", {},          "012..", 2, 0, 600,    'A', 0},
    DecisionCase{"LastDieAloneCoin1",        300,  "kkkk5", Coin(1),     "....4", 0, 1, 350,    'A', 0},
    DecisionCase{"LastFiveAfterFourCoin0",   0,    "22225", Coin(0),     "01234", 0, 1, 2050,   'A', 0},
    DecisionCase{"LastFiveAfterFourCoin1",   0,    "22225", Coin(1),     "0123.", 1, 1, 2000,   'S', 2000},
    DecisionCase{"Rule2OneLeftTotal350",     250,  "kkk16", {},          "...3.", 1, 0, 350,    'S', 350},
    DecisionCase{"Rule2OneLeftTotal349",     249,  "kkk16", {},          "...3.", 1, 0, 349,    'A', 0},
    DecisionCase{"Rule4TwoLeftBanked350",    350,  "66623", {},          "012..", 2, 0, 950,    'S', 950},
    DecisionCase{"Rule4TwoLeftBanked349",    349,  "66623", {},          "012..", 2, 0, 949,    'A', 0},
    DecisionCase{"Rule5TwoLeftBanked350",    350,  "k1523", Margin(399), ".12..", 2, 1, 500,    'S', 500},
    DecisionCase{"Rule5TwoLeftBanked349",    349,  "k1523", Margin(0),   ".12..", 2, 1, 499,    'A', 0},
    DecisionCase{"Rule5MarginExactlyReached", 430, "k1236", Margin(80),  ".1...", 3, 1, 530,    'S', 530},
    DecisionCase{"Rule5MarginMissedByOne",   429,  "k1236", Margin(80),  ".1...", 3, 1, 529,    'A', 0}),
    CaseName);
// clang-format on
} // namespace
