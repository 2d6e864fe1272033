// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// What a sighted player sees happen in a game, for a screen reader to tell:
// a throw, a computer's put-aside, the turn points a put-aside changes, the
// end of a turn and whose turn it is. The program puts it into words.

// The faces on the table, in the order the keys walk them.
struct ThrowNews {
    std::vector<std::int32_t> faces;
    bool scores = false; // some of them can be put aside for points
    friend bool operator==(const ThrowNews&, const ThrowNews&) = default;
};

// A computer seat put these dice aside, in slot order.
struct PutAsideNews {
    std::vector<std::int32_t> faces;
    std::int32_t turnPoints = 0;
    bool bankable = false;
    friend bool operator==(const PutAsideNews&, const PutAsideNews&) = default;
};

// A human seat's put-aside changed the turn points.
struct TurnPointsNews {
    std::int32_t points = 0;
    bool bankable = false;
    friend bool operator==(const TurnPointsNews&, const TurnPointsNews&) = default;
};

enum class TurnOutcome { Scored, Failed, Penalty };

struct TurnEndNews {
    int seat = 0;
    TurnOutcome outcome = TurnOutcome::Failed;
    std::int32_t points = 0; // scored, or lost to the penalty
    std::int32_t total = 0;
    std::int32_t failedTurnsLeft = 0;
    friend bool operator==(const TurnEndNews&, const TurnEndNews&) = default;
};

struct TurnNews {
    // None when the game has just started, or the turn's start went untold.
    std::optional<TurnEndNews> ended;
    int onTurn = -1; // -1 once the game is over
    friend bool operator==(const TurnNews&, const TurnNews&) = default;
};

using GameNews = std::variant<ThrowNews, PutAsideNews, TurnPointsNews, TurnNews>;

// Follows the game through the engine's drawing hooks, each called once the
// hook has drawn, and says what it showed. A computer seat's throws and
// put-asides are news only while the computer is shown playing.
class NewsWatch {
  public:
    // Never news: the table drawn next tells of the throw.
    std::optional<GameNews> DiceScattered();
    std::optional<GameNews> DiceTableDrawn();
    std::optional<GameNews> ScoreBoardDrawn();
    // The whole board drawn afresh, as a game starts.
    std::optional<GameNews> BoardRepainted();
    // Nobody listened for a while: what was seen before may no longer hold.
    void Forget();

  private:
    struct Seen {
        int seat = -1;
        std::int32_t score = 0;
        std::int32_t failedTurnsLeft = 0;
        std::int32_t turnPoints = 0;
        std::vector<int> aside;
    };
    void look();

    std::optional<Seen> seen;
    bool scattered = false;
};

// Wraps the drawing hooks installed now, so that while listening() holds,
// tell() hears the news of each. Otherwise nothing is looked at: the game
// runs as it would without.
void WatchGameNews(std::function<bool()> listening, std::function<void(const GameNews&)> tell);
