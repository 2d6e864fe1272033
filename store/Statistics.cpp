// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include "GameCommands.h"
#include "GameState.h"
#include "NumberRule.h"
#include "SettingsFile.h"
#include "SettingsStorage.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view StatisticsSection = "Statistics";
constexpr int StatisticsCapacity = 10;

// A statistic's start value also means "no value yet".
struct StatisticKey {
    std::string_view name;
    std::string_view startValue;
};

constexpr StatisticKey LeastTurns{"Least Turns", "0"};
constexpr StatisticKey MostTurns{"Most Turns", "0"};
constexpr StatisticKey SingleWon{"Single Won", "0"};
constexpr StatisticKey SingleLost{"Single Lost", "0"};
constexpr StatisticKey MaxWinPoints{"MaxWin Points", "0"};
constexpr StatisticKey MinWinPoints{"MinWin Points", "0"};
constexpr StatisticKey MinLostPoints{"MinLost Points", "9999"};
constexpr StatisticKey MaxLostPoints{"MaxLost Points", "0"};

constexpr std::array<StatisticKey, 8> ResetOrder{LeastTurns,    MostTurns,    SingleWon,
                                                 SingleLost,    MaxWinPoints, MinWinPoints,
                                                 MinLostPoints, MaxLostPoints};

struct StatisticLine {
    StatisticKey key;
    bool emptyWithoutValue; // no value while the key holds its start value
};

constexpr std::array<StatisticLine, 8> DialogLines{{
    {SingleWon, false},
    {SingleLost, false},
    {MaxWinPoints, true},
    {MinWinPoints, true},
    {MinLostPoints, true},
    {MaxLostPoints, true},
    {LeastTurns, true},
    {MostTurns, true},
}};

std::int32_t ReadStatistic(const StatisticKey& key) {
    return ReadSettingNumber(StatisticsSection, key.name, key.startValue, StatisticsCapacity);
}

void WriteStatistic(const StatisticKey& key, std::int32_t value) {
    WriteSetting(StatisticsSection, key.name, std::to_string(value));
}

void CountGame(const StatisticKey& key) {
    const std::int32_t games = ReadStatistic(key);
    // A stored count can already be the largest number (1e99 reads so).
    if (games < std::numeric_limits<std::int32_t>::max()) WriteStatistic(key, games + 1);
}

void RecordSinglePlayerGame(int winner, int human, int computer) {
    const std::int32_t turns = Game.RoundCounter;
    if (human == winner) {
        const std::int32_t least = ReadStatistic(LeastTurns);
        if (turns < least || least == 0) WriteStatistic(LeastTurns, turns);
        if (turns > ReadStatistic(MostTurns)) WriteStatistic(MostTurns, turns);
    }
    // Decided by the two scores alone: a tie of two winning scores counts as won.
    const std::int32_t humanScore = Game.Scores[human];
    const std::int32_t computerScore = Game.Scores[computer];
    const bool lost = humanScore < WinningPoints ||
                      (computerScore >= WinningPoints && computerScore < humanScore);
    CountGame(lost ? SingleLost : SingleWon);
}

void RecordWinPoints(int winner) {
    const std::int32_t score = Game.Scores[winner];
    if (score > ReadStatistic(MaxWinPoints)) WriteStatistic(MaxWinPoints, score);
    const std::int32_t least = ReadStatistic(MinWinPoints);
    if (score < least || least == 0) WriteStatistic(MinWinPoints, score);
}

// Each seat compares against what an earlier loser of this game may just have written.
void RecordLostPoints(int winner) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat == winner) continue;
        const std::int32_t score = Game.Scores[seat];
        const bool human = Game.PlayerKind[seat] == Human;
        if (score < ReadStatistic(MinLostPoints) && human) WriteStatistic(MinLostPoints, score);
        if (score > ReadStatistic(MaxLostPoints) && score < WinningPoints && human) {
            WriteStatistic(MaxLostPoints, score);
        }
    }
}

} // namespace

// Each statistic is read and then written, so both run under one lock: another
// copy of the program finishing a game at the same moment counts its game too.
void UpdateStatistics(int winner) {
    if (!IsSeat(winner)) return;
    const SettingsLock lock;
    int humans = 0;
    int computers = 0;
    int human = -1;
    int computer = -1;
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (Game.PlayerKind[seat] == Human) {
            ++humans;
            human = seat;
        } else if (Game.PlayerKind[seat] == Computer) {
            ++computers;
            computer = seat;
        }
    }
    if (humans == 1 && computers == 1) RecordSinglePlayerGame(winner, human, computer);
    if (Game.PlayerKind[winner] == Human) RecordWinPoints(winner);
    RecordLostPoints(winner);
}

void ResetStatistics() {
    const SettingsLock lock;
    for (const StatisticKey& key : ResetOrder) {
        WriteSetting(StatisticsSection, key.name, key.startValue);
    }
}

std::array<std::optional<std::int32_t>, 8> StatisticsValues() {
    std::array<std::optional<std::int32_t>, 8> values;
    for (std::size_t i = 0; i < DialogLines.size(); ++i) {
        const StatisticLine& line = DialogLines[i];
        const std::int32_t value = ReadStatistic(line.key);
        if (!line.emptyWithoutValue || value != SettingNumber(line.key.startValue))
            values[i] = value;
    }
    return values;
}
