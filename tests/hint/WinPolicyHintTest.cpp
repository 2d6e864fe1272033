// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFixture.h"

#include "EngineHooks.h"
#include "GameCommands.h"
#include "HintMarks.h"
#include "StandInTable.h"
#include "Strategy.h"
#include "TableSolve.h"
#include "WinModel.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdio>

namespace {
// Must round and space the number just as the advice does, since the result is searched for in its
// text: 0.4567 becomes "45.7 %".
QString percent(double chance) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f %%", 100 * chance);
    return text.data();
}

class WinPolicyHintTest : public HintTest {
  protected:
    void SetUp() override {
        std::string error;
        table = StandInTable();
        ASSERT_TRUE(SaveWinTable(*table, DefaultWinTablePath(DefaultRules), error)) << error;
        StartForm();
    }

    // Hint, once the table has been read from the cache.
    void hintWithTheTable() {
        Choose("Hint1");
        auto* solve = form->findChild<TableSolve*>();
        // The hint is not asked for again after the wait, so the marks and text checked later must
        // have been brought up to date when the table arrived. Later calls in the same test find
        // the table there and skip the wait.
        if (!solve->Table()) {
            QSignalSpy finished(solve, &TableSolve::finished);
            ASSERT_TRUE(finished.wait(20000));
            EXPECT_TRUE(finished.front().front().toString().contains("read from the cache"));
        }
        ASSERT_TRUE(solve->Table());
    }

    std::unique_ptr<WinTable> table;
};

TEST_F(WinPolicyHintTest, TwoSeatsAreAdvisedByTheWinPolicyOfTheTableInTheCache) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        StartSeats({Human, NoPlayer, Computer}, seed);
        Game.Scores = {static_cast<std::int32_t>(seed) * 700, 0, 4000, 0};
        ThrowDice();
        const GameState before = Game;
        hintWithTheTable();
        EXPECT_EQ(Game, before);
        const Advice advice = Advise(Game, DefaultRules, table.get());
        ASSERT_TRUE(advice.byWinPolicy);
        std::bitset<DiceCount> aside;
        for (int die = 0; die < DiceCount; ++die)
            aside.set(die, advice.move.aside[die]);
        EXPECT_EQ(Marks().MarkedDice(), aside);
        EXPECT_EQ(Marks().MarkedButton(),
                  form->findChild<QPushButton*>(advice.move.throwAgain ? "Button1" : "Button2"));
        const MoveValue after = EvaluateMove(Game, DefaultRules, advice.move, table.get());
        EXPECT_TRUE(AdviceText().contains("Your chance to win: " + percent(*after.winChance)))
            << AdviceText().toStdString();
        EXPECT_FALSE(AdviceText().contains("points policy")) << AdviceText().toStdString();
    }
}

TEST_F(WinPolicyHintTest, ExpertSeatPlaysTheWinPolicyOnceTheTableIsThere) {
    StartSeats({Human, Computer}, 4);
    hintWithTheTable();
    Choose("ExpertComputer1");
    std::vector<GameState> thrown;
    int choicesChecked = 0;
    const auto draw = Hooks.DrawDiceTable;
    bool afterThrow = false;
    Hooks.ScatterDice = [scatter = Hooks.ScatterDice, &afterThrow] {
        CallHook(scatter);
        afterThrow = true;
    };
    Hooks.DrawDiceTable = [&] {
        if (Game.CurrentPlayer == 1 && Game.MustThrow == 0) {
            if (afterThrow) {
                thrown.push_back(Game);
            } else {
                const TurnMove move = Advise(thrown.back(), DefaultRules, table.get()).move;
                for (int die = 0; die < DiceCount; ++die)
                    EXPECT_EQ(Game.DieState[die] == PutAside, move.aside[die]);
                ++choicesChecked;
            }
        }
        afterThrow = false;
        CallHook(draw);
    };
    ThrowDice();
    NextPlayer(); // the human's failed turn hands over to the expert
    EXPECT_GT(choicesChecked, 0);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_TRUE(warnings.isEmpty());
}
} // namespace
