// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HouseRulesCommand.h"
#include "HouseRulesDialog.h"
#include "HouseRulesSettings.h"
#include "NewGameFixture.h"

#include "GameState.h"

#include <QFile>
#include <QPushButton>
#include <QSpinBox>

namespace {
class HouseRulesCommandTest : public NewGameTest {
  protected:
    HouseRulesCommandTest() { GameRules = DefaultRules; }
    ~HouseRulesCommandTest() override {
        ShowRulesDialog = [](THouseRulesDialog& shown) { shown.ShowModal(); };
        GameRules = DefaultRules;
    }

    // Runs Options > House Rules..., the user setting the goal (0: leaving it) and pressing
    // `button`.
    void RunHouseRules(int goal, const char* button) {
        ShowRulesDialog = [goal, button](THouseRulesDialog& shown) {
            if (goal != 0) shown.GoalEdit().setValue(goal);
            shown.findChild<QPushButton*>(button)->click();
        };
        HouseRulesCommand(rulesDialog);
    }

    THouseRulesDialog rulesDialog{nullptr};
};

Rules withGoal(std::int32_t goal) {
    Rules rules;
    rules.Goal = goal;
    return rules;
}

TEST_F(HouseRulesCommandTest, OkKeepsTheRulesAndCancelDoesNot) {
    RunHouseRules(0, "OKBtn");
    EXPECT_FALSE(SettingsFileExists()) << "the defaults write nothing";
    RunHouseRules(3000, "CancelBtn");
    EXPECT_EQ(ReadHouseRules(), DefaultRules);
    RunHouseRules(3000, "OKBtn");
    EXPECT_EQ(ReadHouseRules(), withGoal(3000));
    // The dialog offers what is stored.
    RunHouseRules(0, "CancelBtn");
    EXPECT_EQ(rulesDialog.ChosenRules(), withGoal(3000));
    RunHouseRules(0, "DefaultsBtn");
    rulesDialog.findChild<QPushButton*>("OKBtn")->click();
}

TEST_F(HouseRulesCommandTest, RulesHoldFromTheNextNewGameOnAndTheTitleSaysSo) {
    RunNew(PressOK());
    EXPECT_EQ(GameRules, DefaultRules);
    EXPECT_EQ(GameWindowTitle(), "Rollamo");

    RunHouseRules(3000, "OKBtn");
    EXPECT_EQ(GameRules, DefaultRules) << "the running game keeps its rules";
    EXPECT_EQ(GameWindowTitle(), "Rollamo");

    RunNew(PressOK());
    EXPECT_EQ(GameRules, withGoal(3000));
    EXPECT_EQ(GameWindowTitle(), "Rollamo - house rules");

    RunHouseRules(0, "DefaultsBtn");
    HouseRulesCommand(rulesDialog);
    EXPECT_EQ(GameRules, withGoal(3000)) << "the running game keeps its house rules";
    EXPECT_EQ(RulesInForce(), withGoal(3000)) << "the statistics of the game being played";
    Game.GameRunning = 0;
    EXPECT_EQ(GameWindowTitle(), "Rollamo") << "once the game is over";
    EXPECT_EQ(RulesInForce(), DefaultRules) << "then those of the next game";
}

TEST_F(HouseRulesCommandTest, AGameOfComputersPlaysToTheGoalInForce) {
    Game.Delay = 0;
    RunHouseRules(1000, "OKBtn");
    RunNew(Choose({Computer, Computer, NoPlayer, NoPlayer}, PressOK()));
    EXPECT_EQ(Game.GameRunning, 0);
    ASSERT_EQ(winners.size(), 1U);
    EXPECT_GE(Game.Scores[winners[0]], 1000);
    EXPECT_LT(Game.RoundCounter, 40) << "a game to 1000 is short";
}
} // namespace
