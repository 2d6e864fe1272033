// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include "GameState.h"
#include "NumberRule.h"
#include "RulesText.h"
#include "SettingsFile.h"
#include "SettingsStorage.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view OwnRulesSection = "Statistics";
// Followed by the rule set, e.g. "House Rules Statistics goal=5000,bank=350,...".
constexpr std::string_view HouseRulesSection = "House Rules Statistics ";
constexpr int StatisticsCapacity = 10;

std::string sectionOf(const Rules& rules) {
    if (rules == DefaultRules) return std::string(OwnRulesSection);
    return std::string(HouseRulesSection) + RulesList(rules);
}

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

// The statistics of one rule set.
class StatisticsOf {
  public:
    explicit StatisticsOf(const Rules& rules) : section(sectionOf(rules)), rules(rules) {}

    std::int32_t Read(const StatisticKey& key) const {
        return ReadSettingNumber(section, key.name, key.startValue, StatisticsCapacity);
    }

    void Write(const StatisticKey& key, std::int32_t value) const {
        WriteSetting(section, key.name, std::to_string(value));
    }

    void CountGame(const StatisticKey& key) const {
        const std::int32_t games = Read(key);
        // A stored count can already be the largest number (1e99 reads so).
        if (games < std::numeric_limits<std::int32_t>::max()) Write(key, games + 1);
    }

    void RecordSinglePlayerGame(int winner, int human, int computer) const {
        const std::int32_t turns = Game.RoundCounter;
        if (human == winner) {
            const std::int32_t least = Read(LeastTurns);
            if (turns < least || least == 0) Write(LeastTurns, turns);
            if (turns > Read(MostTurns)) Write(MostTurns, turns);
        }
        // Decided by the two scores alone: a tie of two winning scores counts as won.
        const std::int32_t humanScore = Game.Scores[human];
        const std::int32_t computerScore = Game.Scores[computer];
        const bool lost =
            humanScore < rules.Goal ||
            (computerScore >= rules.Goal && ScoreBeats(rules.Winner, computerScore, humanScore));
        CountGame(lost ? SingleLost : SingleWon);
    }

    void RecordWinPoints(int winner) const {
        const std::int32_t score = Game.Scores[winner];
        if (score > Read(MaxWinPoints)) Write(MaxWinPoints, score);
        const std::int32_t least = Read(MinWinPoints);
        if (score < least || least == 0) Write(MinWinPoints, score);
    }

    // Each seat compares against what an earlier loser of this game may just have written.
    void RecordLostPoints(int winner) const {
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (seat == winner) continue;
            const std::int32_t score = Game.Scores[seat];
            const bool human = Game.PlayerKind[seat] == Human;
            if (score < Read(MinLostPoints) && human) Write(MinLostPoints, score);
            if (score > Read(MaxLostPoints) && score < rules.Goal && human)
                Write(MaxLostPoints, score);
        }
    }

  private:
    std::string section;
    Rules rules;
};

} // namespace

// Each statistic is read and then written, so both run under one lock: another
// copy of the program finishing a game at the same moment counts its game too.
void UpdateStatistics(int winner) {
    if (!IsSeat(winner)) return;
    const StatisticsOf statistics(GameRules);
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
    if (humans == 1 && computers == 1) statistics.RecordSinglePlayerGame(winner, human, computer);
    if (Game.PlayerKind[winner] == Human) statistics.RecordWinPoints(winner);
    statistics.RecordLostPoints(winner);
}

void ResetStatistics(const Rules& rules) {
    const SettingsLock lock;
    for (const StatisticKey& key : ResetOrder) {
        WriteSetting(sectionOf(rules), key.name, key.startValue);
    }
}

std::array<std::optional<std::int32_t>, 8> StatisticsValues(const Rules& rules) {
    const StatisticsOf statistics(rules);
    std::array<std::optional<std::int32_t>, 8> values;
    for (std::size_t i = 0; i < DialogLines.size(); ++i) {
        const StatisticLine& line = DialogLines[i];
        const std::int32_t value = statistics.Read(line.key);
        if (!line.emptyWithoutValue || value != SettingNumber(line.key.startValue))
            values[i] = value;
    }
    return values;
}
