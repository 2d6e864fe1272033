// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFixture.h"

#include "ComputerTurn.h"
#include "DicePlaces.h"
#include "EngineHooks.h"
#include "GameCommands.h"
#include "Random.h"
#include "Scoring.h"
#include "SettingsFile.h"

#include <QAction>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
// One stored value and whether the menu item must come up ticked. An empty optional means that the
// key is not written at all, which is a different case from a key with an empty text. name becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct ExpertCase {
    std::optional<std::string> stored; // nothing: no key
    bool ticked;
    const char* name;
    // GoogleTest finds this function through the type of its argument and uses it in messages
    // about a failed case.
    friend void PrintTo(const ExpertCase& c, std::ostream* out) {
        *out << (c.stored ? '"' + *c.stored + '"' : std::string("no key"));
    }
};

class ExpertSettingTest : public HintTest, public testing::WithParamInterface<ExpertCase> {};

TEST_P(ExpertSettingTest, TickFromTheStoredValueByTheNumberRule) {
    WriteSetting("Game", "Delay", "0");
    // The value has to be stored before StartForm, since the form takes the tick from it while
    // starting.
    if (GetParam().stored) WriteSetting("Game", "Expert", *GetParam().stored);
    StartForm();
    EXPECT_EQ(Item("ExpertComputer1").isChecked(), GetParam().ticked);
}

// The number at the start of the text decides, with its fraction cut off, and only 1 ticks the
// item. So 1.9 counts as 1, and a leading blank or letters after the digit do no harm, while 2, -1
// and texts without a number leave it unticked.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ExpertSettingTest,
    testing::Values(ExpertCase{std::nullopt, false, "NoKey"}, ExpertCase{"0", false, "Zero"},
                    ExpertCase{"1", true, "One"}, ExpertCase{"1.9", true, "OnePointNine"},
                    ExpertCase{"1e0", true, "OneByExponent"},
                    ExpertCase{" 1x", true, "OneThenLetters"}, ExpertCase{"", false, "Empty"},
                    ExpertCase{"yes", false, "Letters"}, ExpertCase{"2", false, "Two"},
                    ExpertCase{"-1", false, "MinusOne"}),
    [](const testing::TestParamInfo<ExpertCase>& info) { return std::string(info.param.name); });

// One whole game of computer seats as the board sees it: the dice, slots and
// scores at every drawing of the table, and the draws of the generator.
struct PlayedGame {
    std::vector<std::string> boards;
    std::uint64_t draws = 0;
    GameState end;
    // The default comparison takes in the boards, the draws and the end state, so two games are
    // equal only if they agree in each of the three.
    friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

// Writes the board as one line of text, so that a difference between two games can be read in the
// failure message. The loop index serves twice: for the face and state of that die, and for the
// content of the slot with the same number, which may hold another die.
std::string board() {
    std::string seen;
    for (int die = 0; die < DiceCount; ++die)
        seen += std::to_string(Game.DieFace[die]) + char('0' + Game.DieState[die]) +
                std::to_string(Game.AsideSlots[die]) + ' ';
    for (const std::int32_t score : Game.Scores)
        seen += std::to_string(score) + ' ';
    return seen + std::to_string(Game.CurrentPlayer);
}

constexpr std::uint32_t GameSeed = 20260;

// Plays three computer seats from the seed, recording through DrawDiceTable.
PlayedGame playComputers() {
    PlayedGame played;
    // The hook in place is kept and called first, so the dice are already scored and drawn when
    // the board is recorded.
    const auto draw = Hooks.DrawDiceTable;
    Hooks.DrawDiceTable = [&] {
        CallHook(draw);
        played.boards.push_back(board());
    };
    Game.PlayerKind = {Computer, Computer, NoPlayer, Computer};
    Game.PlayerNames = {"A", "B", "", "D"};
    Game.GameRunning = 1;
    // Seeding right before the start sets the draw count to zero, so draws belongs to this game
    // alone.
    SeedRandom(GameSeed);
    // With computers on the taken seats the game is played to its end inside this call, so the
    // lines after it see the finished game.
    StartGame();
    // The recording hook refers to local variables and must be gone before this function returns.
    Hooks.DrawDiceTable = draw;
    played.draws = RandomDrawCount();
    played.end = Game;
    return played;
}

// The same game without the program: the engine, the board's scatter and the
// classic computer only.
PlayedGame classicReference(const GameState& start) {
    // Game and Hooks are shared with the running form, so both are copied here and put back at the
    // end; otherwise the form would be cut off from the engine.
    const GameState saved = Game;
    const EngineHooks savedHooks = Hooks;
    Game = start;
    // Starting from empty hooks keeps the program out of the reference game, including its choice
    // between the two computers.
    Hooks = EngineHooks{};
    Hooks.DrawDiceTable = ScoreAsideDice;
    // Placing the dice uses the same generator as the faces. Without it the later faces would
    // shift and the two games would part.
    Hooks.ScatterDice = [] { ScatterDice(nullptr); };
    Hooks.ComputerTurn = ComputerTurn;
    Hooks.EndOfRoundCheck = EndOfRoundCheck;
    const PlayedGame played = playComputers();
    Game = saved;
    Hooks = savedHooks;
    return played;
}

class ExpertComputerTest : public HintTest {
  protected:
    void SetUp() override {
        // Stored before StartForm so that the form already starts with this delay.
        WriteSetting("Game", "Delay", "0");
        StartForm();
    }
};

TEST_F(ExpertComputerTest, TickingStoresTheKeyAtOnceAndTouchesNoOther) {
    // This name is written after the form has started, so the form does not know it. If a tick
    // stored the other settings too, the name would be overwritten.
    WriteSetting("Game", "Player1", "Zoë");
    Choose("ExpertComputer1");
    EXPECT_TRUE(Item("ExpertComputer1").isChecked());
    // The key is read while the form is still open, which shows that the value does not wait for
    // the program to close.
    EXPECT_EQ(ReadSetting("Game", "Expert", "", 10), "1");
    Choose("ExpertComputer1");
    EXPECT_EQ(ReadSetting("Game", "Expert", "", 10), "0");
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "Zoë");
    EXPECT_EQ(ReadSetting("Game", "Delay", "", 10), "0");
}

TEST_F(ExpertComputerTest, UntickedTheClassicComputerPlaysTheSameGameDrawForDraw) {
    // Each game leaves its final state in Game, so the later ones have to begin again from this
    // copy.
    const GameState start = Game;
    const PlayedGame reference = classicReference(start);
    // A reference that broke off early would make the comparisons below worth little.
    ASSERT_EQ(reference.end.GameRunning, 0) << "played to its end";

    const PlayedGame never = playComputers();
    EXPECT_EQ(never, reference) << "Expert Computer never ticked";

    Game = start;
    Choose("ExpertComputer1");
    const PlayedGame expert = playComputers();
    // The reverse check: if the tick had no effect, the equalities before and after would still
    // hold.
    EXPECT_NE(expert.boards, reference.boards) << "the expert plays a game of its own";

    Game = start;
    Choose("ExpertComputer1");
    const PlayedGame unticked = playComputers();
    EXPECT_EQ(unticked, reference) << "ticked and unticked again";
    // Four games are played, but the reference runs without the program's hooks, so only the three
    // played through the form show a winner.
    EXPECT_TRUE(warnings.size() == 3 && warnings.filter("winner").size() == 3)
        << "only the three winner messages";
}
} // namespace
