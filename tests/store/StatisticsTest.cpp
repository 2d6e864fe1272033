// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"
#include "StatisticsLines.h"
#include "FirstRunLines.h"
#include "GameState.h"
#include "SettingsFile.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using Values = std::map<std::string, int>;

// These serve both as the values after a reset and as defaults for missing keys. Zero in Least
// Turns and MinWin Points means nothing recorded yet, so the first win replaces it although it is
// larger. MinLost Points starts at 9999 instead, because 0 is a possible losing score.
const Values StartValues = {
    {"Single Won", 0},    {"Single Lost", 0},   {"Least Turns", 0},       {"Most Turns", 0},
    {"MaxWin Points", 0}, {"MinWin Points", 0}, {"MinLost Points", 9999}, {"MaxLost Points", 0},
};

// Tests play a finished game through Finish, which fills the global Game and calls
// UpdateStatistics, and then compare Stored with StartWith. The file carries results from one
// Finish to the next within a test, so later expectations build on earlier games.
class StatisticsTest : public testing::Test {
  protected:
    TempConfigHome home;

    // Game is global and outlives a test, so it is cleared here to keep seats and scores from
    // leaking into the next one.
    void SetUp() override { Game = GameState{}; }

    static Values Stored() {
        Values values;
        // Each key is read with its start value as default, so a missing file and a freshly reset
        // one compare equal.
        for (const auto& [key, start] : StartValues) {
            values[key] = ReadSettingNumber("Statistics", key, std::to_string(start), 10);
        }
        return values;
    }

    // StartValues with the given keys changed.
    static Values StartWith(const Values& changes) {
        Values values = StartValues;
        // at throws for an unknown key, so a misspelled name fails the test instead of adding an
        // entry.
        for (const auto& [key, value] : changes)
            values.at(key) = value;
        return values;
    }

    // Both arrays are indexed by seat, and winner is a seat index too. It is passed in and not
    // worked out from the scores, so a test can let a seat win with fewer points than another.
    static void Finish(std::array<SeatKind, SeatCount> kinds,
                       std::array<std::int32_t, SeatCount> scores, std::int32_t rounds,
                       int winner) {
        Game.PlayerKind = kinds;
        Game.Scores = scores;
        Game.RoundCounter = rounds;
        const GameState before = Game;
        UpdateStatistics(winner);
        EXPECT_EQ(Game, before) << "the game state is only read";
    }
};

// One human against one computer is a single-player game. As the first win, its 7 rounds and 10350
// points become both the least and the most.
TEST_F(StatisticsTest, HumanWinsSinglePlayerGameInSevenTurns) {
    Finish({NoPlayer, Computer, Human, NoPlayer}, {0, 8200, 10350, 0}, 7, 2);
    EXPECT_EQ(Stored(), StartWith({{"Least Turns", 7},
                                   {"Most Turns", 7},
                                   {"Single Won", 1},
                                   {"MaxWin Points", 10350},
                                   {"MinWin Points", 10350}}));
}

// 8500 lies below the start value 9999 and above 0, so one loss sets both lost-points values. The
// 9 rounds are not recorded, since turns count for wins only.
TEST_F(StatisticsTest, HumanLosesSinglePlayerGameWith8500) {
    Finish({Computer, Human, NoPlayer, NoPlayer}, {10100, 8500, 0, 0}, 9, 0);
    EXPECT_EQ(Stored(),
              StartWith({{"Single Lost", 1}, {"MinLost Points", 8500}, {"MaxLost Points", 8500}}));
}

TEST_F(StatisticsTest, HumanLosingWithTenThousandOrMoreOnlyCountsTheLoss) {
    Finish({Human, Computer, NoPlayer, NoPlayer}, {10400, 10100, 0, 0}, 9, 1);
    EXPECT_EQ(Stored(), StartWith({{"Single Lost", 1}}));
}

// The winner passed in is the computer's seat, but the human has the same 10200 points. That
// raises Single Won, while turns and win points, which belong to the winning seat, stay untouched.
TEST_F(StatisticsTest, TieOfWinningScoresWithComputerSeatFirstCountsAsWonOnly) {
    Finish({Computer, Human, NoPlayer, NoPlayer}, {10200, 10200, 0, 0}, 8, 0);
    EXPECT_EQ(Stored(), StartWith({{"Single Won", 1}}));
}

// Same scores with the seats exchanged: now the winning seat is the human's, and all five values
// are written.
TEST_F(StatisticsTest, TieOfWinningScoresWithHumanSeatFirstIsAnOrdinaryWin) {
    Finish({Human, Computer, NoPlayer, NoPlayer}, {10200, 10200, 0, 0}, 8, 0);
    EXPECT_EQ(Stored(), StartWith({{"Least Turns", 8},
                                   {"Most Turns", 8},
                                   {"Single Won", 1},
                                   {"MaxWin Points", 10200},
                                   {"MinWin Points", 10200}}));
}

TEST_F(StatisticsTest, TenThousandIsAWinningScoreAndNotALostOne) {
    struct Case {
        const char* what;
        std::array<SeatKind, SeatCount> kinds;
        std::array<std::int32_t, SeatCount> scores;
        int winner;
        Values expected;
    };
    // In the second case the human loses with 10050: that is no lost-points score, so only Single
    // Lost changes. A human on 9999 would still have counted.
    const Case cases[] = {
        {"human wins on exactly 10000",
         {Human, Computer, NoPlayer, NoPlayer},
         {10000, 9999, 0, 0},
         0,
         StartWith({{"Least Turns", 6},
                    {"Most Turns", 6},
                    {"Single Won", 1},
                    {"MaxWin Points", 10000},
                    {"MinWin Points", 10000}})},
        {"computer wins on exactly 10000",
         {Human, Computer, NoPlayer, NoPlayer},
         {10050, 10000, 0, 0},
         1,
         StartWith({{"Single Lost", 1}})},
        {"both on exactly 10000, computer first",
         {Computer, Human, NoPlayer, NoPlayer},
         {10000, 10000, 0, 0},
         0,
         StartWith({{"Single Won", 1}})},
    };
    for (const Case& c : cases) {
        // Removing the file brings back the start values, so each case is judged on its own.
        std::filesystem::remove(home.File());
        Finish(c.kinds, c.scores, 6, c.winner);
        EXPECT_EQ(Stored(), c.expected) << c.what;
    }
}

TEST_F(StatisticsTest, GamesThatAreNotSinglePlayerLeaveTheSingleCounts) {
    // Two humans: the winner's 10050 and the loser's 6000 are recorded, but neither the single
    // counts nor the 11 turns.
    Finish({Human, Human, NoPlayer, NoPlayer}, {10050, 6000, 0, 0}, 11, 0);
    EXPECT_EQ(Stored(), StartWith({{"MaxWin Points", 10050},
                                   {"MinWin Points", 10050},
                                   {"MinLost Points", 6000},
                                   {"MaxLost Points", 6000}}));

    // A lone human against two computers is not a single-player game either. The loss with 4000
    // lowers the minimum and leaves the maximum at 6000.
    Finish({Computer, Human, Computer, NoPlayer}, {10500, 4000, 7000, 0}, 12, 0);
    EXPECT_EQ(Stored(), StartWith({{"MaxWin Points", 10050},
                                   {"MinWin Points", 10050},
                                   {"MinLost Points", 4000},
                                   {"MaxLost Points", 6000}}));

    // 11000 raises the maximum and leaves the minimum at 10050. The 12 turns are again not
    // recorded.
    Finish({Computer, Computer, Human, NoPlayer}, {9000, 9500, 11000, 0}, 12, 2);
    EXPECT_EQ(Stored(), StartWith({{"MaxWin Points", 11000},
                                   {"MinWin Points", 10050},
                                   {"MinLost Points", 4000},
                                   {"MaxLost Points", 6000}}));
}

TEST_F(StatisticsTest, GameWithoutHumanChangesNothing) {
    Finish({Computer, Computer, NoPlayer, Computer}, {10100, 500, 0, 9900}, 20, 0);
    EXPECT_EQ(Stored(), StartValues);
    // No value was set, so not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(home.File()));
}

// 0 is below 9999 and is stored as the new minimum, but it is not above the maximum's start value
// 0. On display, the minimum therefore shows 0, while a maximum of 0 still reads as no value.
TEST_F(StatisticsTest, LoserOnZeroIsTheLeastPoints) {
    Finish({Human, Human, NoPlayer, NoPlayer}, {0, 10000, 0, 0}, 30, 1);
    EXPECT_EQ(
        Stored(),
        StartWith({{"MaxWin Points", 10000}, {"MinWin Points", 10000}, {"MinLost Points", 0}}));
    EXPECT_EQ(StatisticsLines()[4], "Least points: 0");
    EXPECT_EQ(StatisticsLines()[5], "Most points lost with: ---");
}

TEST_F(StatisticsTest, EachLosingHumanComparesWithWhatTheSeatBeforeWrote) {
    WriteSetting("Statistics", "MinLost Points", "4000");
    WriteSetting("Statistics", "MaxLost Points", "4000");
    // Compared with the stored 4000 alone, the second seat would win in both games.
    Finish({Human, Human, Computer, NoPlayer}, {3000, 3500, 10100, 0}, 15, 2);
    EXPECT_EQ(Stored(), StartWith({{"MinLost Points", 3000}, {"MaxLost Points", 4000}}));
    // 5000 raises the stored 4000, and 4500 must then be compared with 5000. Against the old 4000
    // it would have overwritten the larger number.
    Finish({Human, Human, Computer, NoPlayer}, {5000, 4500, 10100, 0}, 15, 2);
    EXPECT_EQ(Stored(), StartWith({{"MinLost Points", 3000}, {"MaxLost Points", 5000}}));
    // 6000 and then 9999 raise the maximum in turn, and the third human's 10500 is left out.
    Finish({Human, Human, Human, Computer}, {6000, 9999, 10500, 10100}, 15, 3);
    EXPECT_EQ(Stored(), StartWith({{"MinLost Points", 3000}, {"MaxLost Points", 9999}}))
        << "10000 and more is not a lost-points score";
}

TEST_F(StatisticsTest, TurnsAndWinPointsKeepTheExtremesOverGames) {
    const struct {
        std::int32_t rounds;
        // The first win sets both ends, 12 turns raise the most, 5 lower the least, and 9 change
        // neither. The scores go the same way: 10050 becomes the minimum, 11000 the maximum, and
        // 10300 lies between.
        std::int32_t score;
    } wins[] = {{7, 10400}, {12, 10050}, {5, 11000}, {9, 10300}};
    for (const auto& win : wins) {
        Finish({Human, Computer, NoPlayer, NoPlayer}, {win.score, 9000, 0, 0}, win.rounds, 0);
    }
    EXPECT_EQ(Stored(), StartWith({{"Least Turns", 5},
                                   {"Most Turns", 12},
                                   {"Single Won", 4},
                                   {"MaxWin Points", 11000},
                                   {"MinWin Points", 10050}}));
}

TEST_F(StatisticsTest, CountsGoOnFromWhatTheFileHolds) {
    // 3.7 counts as 3 and becomes 4 after the win. "lots" has no number in it and counts as 0, so
    // the loss makes it 1.
    home.WriteFile("[Statistics]\nSingle Won=3.7\nSingle Lost=lots\n");
    Finish({Human, Computer, NoPlayer, NoPlayer}, {10100, 9000, 0, 0}, 6, 0);
    Finish({Human, Computer, NoPlayer, NoPlayer}, {9000, 10100, 0, 0}, 6, 1);
    EXPECT_EQ(ReadSetting("Statistics", "Single Won", "", 10), "4");
    EXPECT_EQ(ReadSetting("Statistics", "Single Lost", "", 10), "1");
}

TEST_F(StatisticsTest, CountAlreadyAtTheLargestNumberStaysThere) {
    // 1e99 is far beyond an int, and adding one to the largest int would overflow. The stored text
    // must stay as it is, not be rewritten as a number.
    home.WriteFile("[Statistics]\nSingle Won=1e99\n");
    Finish({Human, Computer, NoPlayer, NoPlayer}, {10100, 9000, 0, 0}, 6, 0);
    EXPECT_EQ(ReadSetting("Statistics", "Single Won", "", 10), "1e99");
}

TEST_F(StatisticsTest, LinesBeforeAndAfterAReset) {
    EXPECT_EQ(StatisticsLines(), NoValueLines) << "first run";

    Finish({Human, Computer, NoPlayer, NoPlayer}, {10350, 8200, 0, 0}, 7, 0);
    Finish({Human, Computer, NoPlayer, NoPlayer}, {8500, 10100, 0, 0}, 9, 1);
    // The lines follow the order of display, which differs from the order in the file. The lost
    // game's 9 rounds leave both turn lines at 7.
    const std::array<std::string, 8> played = {
        "Games won: 1",
        "Games lost: 1",
        "Most points to win: 10350",
        "Least points to win: 10350",
        "Least points: 8500",
        "Most points lost with: 8500",
        "Least turns to win: 7",
        "Most turns to win: 7",
    };
    EXPECT_EQ(StatisticsLines(), played);

    ResetStatistics();
    EXPECT_EQ(StatisticsLines(), NoValueLines);
    EXPECT_EQ(Stored(), StartValues);
}

// Stored compares a map sorted by key and cannot see the order of lines, so the bytes are checked
// here. The reset also has to create the file, since nothing was written before.
TEST_F(StatisticsTest, ResetWritesTheEightStartValuesInOrder) {
    ResetStatistics();
    EXPECT_EQ(home.ReadFile(), "[Statistics]\n"
                               "Least Turns=0\n"
                               "Most Turns=0\n"
                               "Single Won=0\n"
                               "Single Lost=0\n"
                               "MaxWin Points=0\n"
                               "MinWin Points=0\n"
                               "MinLost Points=9999\n"
                               "MaxLost Points=0\n");
}

// A reset overwrites the statistics keys and does not delete the file, which holds the players'
// names as well.
TEST_F(StatisticsTest, ResetKeepsTheOtherSections) {
    WriteSetting("Game", "Player1", "Anna");
    Finish({Human, Computer, NoPlayer, NoPlayer}, {10350, 8200, 0, 0}, 7, 0);
    ResetStatistics();
    EXPECT_EQ(ReadSetting("Game", "Player1", "", 30), "Anna");
    EXPECT_EQ(Stored(), StartValues);
}

// Two programs win games at the same moment: each count is a read and a write of
// the same key.
TEST_F(StatisticsTest, TwoProgramsFinishingGamesAtOnceCountEveryGame) {
    // A count is read, raised by one and written back. If the other process wrote in between, one
    // game would be lost and the total would fall short of 2000.
    constexpr int Games = 1000;
    // The two children differ in score and turns, so the expected extremes come from both: 10350
    // and 7 from the first, 10600 and 8 from the second.
    const std::array<std::int32_t, 2> humanScores = {10350, 10600};
    std::array<pid_t, 2> children{};
    for (std::size_t child = 0; child < children.size(); ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            // Set after the fork, so each child changes its own copy of Game and the parent's
            // stays as it was.
            Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
            Game.Scores = {humanScores[child], 8200, 0, 0};
            Game.RoundCounter = 7 + static_cast<std::int32_t>(child);
            for (int game = 0; game < Games; ++game)
                UpdateStatistics(0);
            _exit(0);
        }
    }
    // Both children must have ended before the file is read. The status check also reports a child
    // that crashed, which a wrong count alone would not explain.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(Stored(), StartWith({{"Single Won", 2 * Games},
                                   {"Least Turns", 7},
                                   {"Most Turns", 8},
                                   {"MaxWin Points", 10600},
                                   {"MinWin Points", 10350}}));
}

} // namespace
