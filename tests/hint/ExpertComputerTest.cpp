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
#include "StrengthFigures.h"

#include <QAction>

#include <cmath>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
struct StoredStrength {
    std::optional<std::string> strength; // nothing: no key
    std::optional<std::string> expert;   // the Expert Computer tick of before
    const char* chosen;                  // the item that shows it
    const char* name;
    friend void PrintTo(const StoredStrength& c, std::ostream* out) { *out << c.name; }
};

class StrengthSettingTest : public HintTest, public testing::WithParamInterface<StoredStrength> {};

// Exactly one strength is shown chosen; the old tick is carried over only
// while no strength has been chosen, by the number rule it was read with.
TEST_P(StrengthSettingTest, IsReadFromTheStrengthOrCarriedOverFromTheExpertTick) {
    WriteSetting("Game", "Delay", "0");
    if (GetParam().strength) WriteSetting("Game", "Strength", *GetParam().strength);
    if (GetParam().expert) WriteSetting("Game", "Expert", *GetParam().expert);
    StartForm();
    for (const char* item :
         {"EasyComputer1", "ClassicComputer1", "StrongComputer1", "ExpertComputer1"})
        EXPECT_EQ(Item(item).isChecked(), std::string_view(item) == GetParam().chosen) << item;
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, StrengthSettingTest,
    testing::Values(StoredStrength{std::nullopt, std::nullopt, "ClassicComputer1", "NoKey"},
                    StoredStrength{std::nullopt, "0", "ClassicComputer1", "TickZero"},
                    StoredStrength{std::nullopt, "1", "ExpertComputer1", "TickOne"},
                    StoredStrength{std::nullopt, "1.9", "ExpertComputer1", "TickOnePointNine"},
                    StoredStrength{std::nullopt, "1e0", "ExpertComputer1", "TickOneByExponent"},
                    StoredStrength{std::nullopt, " 1x", "ExpertComputer1", "TickOneThenLetters"},
                    StoredStrength{std::nullopt, "", "ClassicComputer1", "TickEmpty"},
                    StoredStrength{std::nullopt, "yes", "ClassicComputer1", "TickLetters"},
                    StoredStrength{std::nullopt, "2", "ClassicComputer1", "TickTwo"},
                    StoredStrength{std::nullopt, "-1", "ClassicComputer1", "TickMinusOne"},
                    StoredStrength{"Easy", std::nullopt, "EasyComputer1", "Easy"},
                    StoredStrength{"Classic", "1", "ClassicComputer1", "ClassicOverTheTick"},
                    StoredStrength{"Strong", std::nullopt, "StrongComputer1", "Strong"},
                    StoredStrength{"Expert", "0", "ExpertComputer1", "ExpertOverTheTick"},
                    StoredStrength{"expert", "1", "ClassicComputer1", "UnknownIsClassic"}),
    [](const testing::TestParamInfo<StoredStrength>& info) {
        return std::string(info.param.name);
    });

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

TEST_F(ExpertComputerTest, ChoosingStoresTheStrengthAtOnceAndTouchesNoOtherKey) {
    WriteSetting("Game", "Player1", "Zoë");
    WriteSetting("Game", "Expert", "1");
    for (const auto& [item, stored] :
         {std::pair{"ExpertComputer1", "Expert"}, std::pair{"EasyComputer1", "Easy"},
          std::pair{"StrongComputer1", "Strong"}, std::pair{"ClassicComputer1", "Classic"}}) {
        Choose(item);
        EXPECT_TRUE(Item(item).isChecked());
        EXPECT_EQ(ReadSetting("Game", "Strength", "", 10), stored);
    }
    EXPECT_EQ(ReadSetting("Game", "Expert", "", 10), "1");
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "Zoë");
    EXPECT_EQ(ReadSetting("Game", "Delay", "", 10), "0");
}

// The menu shows the figures that scripts/measure-strengths wrote, each in
// whole per cent of both seat orders' games; the script's --check test fails
// when they are not what rollamo-sim measures.
TEST_F(ExpertComputerTest, EachStrengthShowsItsMeasuredShareOfWinsAgainstClassic) {
    const std::array<std::pair<const char*, const char*>, 4> items{
        {{"EasyComputer1", "&Easy"},
         {"ClassicComputer1", "&Classic"},
         {"StrongComputer1", "&Strong"},
         {"ExpertComputer1", "E&xpert"}}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StrengthFigure& figure = StrengthFigures[i];
        const double share =
            static_cast<double>(figure.winsFirst + figure.winsSecond) / figure.games;
        EXPECT_EQ(figure.games, 2 * StrengthGamesPerOrder);
        EXPECT_LE(figure.low, share);
        EXPECT_GE(figure.high, share);
        EXPECT_EQ(Item(items[i].first).text(), QString("%1 (wins %2 % against Classic)")
                                                   .arg(items[i].second)
                                                   .arg(std::lround(100 * share)));
    }
    const double easy =
        static_cast<double>(StrengthFigures[0].winsFirst + StrengthFigures[0].winsSecond) /
        StrengthFigures[0].games;
    EXPECT_TRUE(easy >= 0.30 && easy <= 0.40) << "a beginner wins 30 to 40 % against Classic";
}

TEST_F(ExpertComputerTest, ClassicPlaysTheSameGameDrawForDraw) {
    const GameState start = Game;
    const PlayedGame reference = classicReference(start);
    ASSERT_EQ(reference.end.GameRunning, 0) << "played to its end";

    const PlayedGame never = playComputers();
    EXPECT_EQ(never, reference) << "Classic as it was never chosen";

    for (const char* other : {"ExpertComputer1", "EasyComputer1", "StrongComputer1"}) {
        Game = start;
        Choose(other);
        const PlayedGame played = playComputers();
        EXPECT_NE(played.boards, reference.boards) << other << " plays a game of its own";
    }

    Game = start;
    Choose("ClassicComputer1");
    const PlayedGame again = playComputers();
    EXPECT_EQ(again, reference) << "another strength and Classic again";
    EXPECT_TRUE(warnings.size() == 5 && warnings.filter("winner").size() == 5)
        << "only the five winner messages";
}
} // namespace
