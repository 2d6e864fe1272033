// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"

#include "EngineHooks.h"
#include "GameState.h"
#include "HouseRulesCommand.h"
#include "HouseRulesDialog.h"
#include "NewGameCommand.h"
#include "NewGameDialog.h"
#include "StatistikDialog.h"

#include <QAction>
#include <QSpinBox>

namespace {
class HouseRulesMenuTest : public AppTest {
  protected:
    void SetUp() override { StartForm(); }
    void TearDown() override {
        ShowRulesDialog = [](THouseRulesDialog& dialog) { dialog.ShowModal(); };
        UseRealSetupDialog();
        GameRules = DefaultRules;
    }
    void choose(const char* item) { form->findChild<QAction*>(item)->trigger(); }
};

TEST_F(HouseRulesMenuTest, TheWindowSaysWhileAGameUnderHouseRulesRuns) {
    ShowRulesDialog = [](THouseRulesDialog& dialog) {
        dialog.GoalEdit().setValue(3000);
        dialog.OKBtnClick();
    };
    ShowSetupDialog = [](TNewGameDialog& dialog) {
        dialog.ChooseKind(1, Human);
        dialog.OKBtnClick();
    };
    EXPECT_EQ(form->windowTitle(), "Rollamo");
    choose("HouseRules1");
    EXPECT_EQ(form->windowTitle(), "Rollamo") << "the rules hold from the next game";
    choose("New1");
    EXPECT_EQ(GameRules.Goal, 3000);
    EXPECT_EQ(form->windowTitle(), "Rollamo - house rules");

    choose("Statistics1");
    auto* statistics = form->findChild<TStatistikDialog*>();
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->windowTitle(), "Single Player Statistics - house rules");

    // The last seat's turn closes a round that seat 0 wins at the house goal.
    Game.Scores[0] = 3000;
    Hooks.EndOfRoundCheck();
    EXPECT_EQ(Game.GameRunning, 0);
    EXPECT_EQ(form->windowTitle(), "Rollamo");
}
} // namespace
