// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameNews.h"

#include "BoardDescription.h"
#include "EngineHooks.h"
#include "GameState.h"
#include "KeyFocus.h"
#include "Rules.h"
#include "Scoring.h"

#include <memory>

namespace {
std::vector<int> diceAside(const GameState& game) {
    std::vector<int> dice;
    for (const std::int32_t die : game.AsideSlots)
        if (IsDie(die)) dice.push_back(die);
    return dice;
}

ThrowNews thrown(const GameState& game) {
    ThrowNews news;
    FaceCounts counts{};
    for (const FocusTarget& target : FocusOrder()) {
        if (target.kind != FocusTarget::Kind::Die) continue;
        const std::int32_t face = game.DieFace[target.index];
        news.faces.push_back(face);
        ++counts[static_cast<std::size_t>(face)];
    }
    news.scores = ScoreFaces(counts).points > 0;
    return news;
}

PutAsideNews putAside(const GameState& game, const std::vector<int>& dice) {
    PutAsideNews news;
    for (const int die : dice)
        news.faces.push_back(game.DieFace[die]);
    const TurnPointsView points = ViewOfTurnPoints();
    news.turnPoints = points.points;
    news.bankable = points.bankable;
    return news;
}

// A computer's throws and put-asides are told only while it is shown playing.
bool stepsShown(const GameState& game) {
    return game.PlayerKind[game.CurrentPlayer] != Computer || game.Delay != 0;
}
} // namespace

std::optional<GameNews> NewsWatch::DiceScattered() {
    scattered = true;
    return std::nullopt;
}

std::optional<GameNews> NewsWatch::DiceTableDrawn() {
    const GameState& game = Game;
    std::optional<GameNews> news;
    const int seat = game.CurrentPlayer;
    if (game.GameRunning == 1 && IsSeat(seat) && stepsShown(game)) {
        const std::vector<int> aside = diceAside(game);
        const TurnPointsView points = ViewOfTurnPoints();
        // Before a turn's first throw the table is only cleared.
        const bool sameTurn = game.MustThrow == 0 && seen && seen->seat == seat;
        if (scattered)
            news = thrown(game);
        else if (sameTurn && game.PlayerKind[seat] == Computer && aside != seen->aside &&
                 !aside.empty())
            news = putAside(game, aside);
        else if (sameTurn && game.PlayerKind[seat] == Human && points.points != seen->turnPoints)
            news = TurnPointsNews{points.points, points.bankable};
    }
    scattered = false;
    look();
    return news;
}

std::optional<GameNews> NewsWatch::ScoreBoardDrawn() {
    const GameState& game = Game;
    TurnNews news;
    if (seen && IsSeat(seen->seat)) {
        const int seat = seen->seat;
        TurnEndNews ended{seat, TurnOutcome::Failed, 0, game.Scores[seat], game.MissesLeft[seat]};
        if (game.Scores[seat] > seen->score) {
            ended.outcome = TurnOutcome::Scored;
            ended.points = game.Scores[seat] - seen->score;
        } else if (HasPenalty(GameRules) && game.MissesLeft[seat] >= seen->failedTurnsLeft) {
            // The failed turns left start again only after a penalty.
            ended.outcome = TurnOutcome::Penalty;
            ended.points = seen->score - game.Scores[seat];
        }
        news.ended = ended;
    }
    news.onTurn = game.GameRunning == 1 ? game.CurrentPlayer : -1;
    look();
    return news;
}

std::optional<GameNews> NewsWatch::BoardRepainted() {
    look();
    if (Game.GameRunning != 1 || !IsSeat(Game.CurrentPlayer)) return std::nullopt;
    return TurnNews{std::nullopt, Game.CurrentPlayer};
}

void NewsWatch::Forget() {
    seen.reset();
    scattered = false;
}

void NewsWatch::look() {
    const GameState& game = Game;
    const int seat = game.CurrentPlayer;
    if (!IsSeat(seat)) {
        seen.reset();
        return;
    }
    seen = Seen{seat, game.Scores[seat], game.MissesLeft[seat],
                game.TurnTotal + game.SelectionPoints, diceAside(game)};
}

void WatchGameNews(std::function<bool()> listening, std::function<void(const GameNews&)> tell) {
    auto watch = std::make_shared<NewsWatch>();
    const auto wrap = [&](std::function<void()>& hook,
                          std::optional<GameNews> (NewsWatch::*after)()) {
        hook = [drawn = std::move(hook), watch, listening, tell, after] {
            CallHook(drawn);
            if (!listening()) {
                watch->Forget();
                return;
            }
            if (const std::optional<GameNews> news = ((*watch).*after)()) tell(*news);
        };
    };
    wrap(Hooks.ScatterDice, &NewsWatch::DiceScattered);
    wrap(Hooks.DrawDiceTable, &NewsWatch::DiceTableDrawn);
    wrap(Hooks.DrawScoreBoard, &NewsWatch::ScoreBoardDrawn);
    wrap(Hooks.RepaintBoard, &NewsWatch::BoardRepainted);
}
