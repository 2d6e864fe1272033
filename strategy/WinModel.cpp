// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinModel.h"

#include "EndAtOnce.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {
// Ending at once adds at most a forced throw and a fewest end; beyond this room
// every such ending fits.
constexpr int EndingAtOnceRoom = 64;

// Integer division drops a remainder, so the caller must already have refused points that are not
// a multiple of 50; 350 gives 7.
int dueUnits(std::int32_t points) {
    return points / PointsUnit;
}
} // namespace

LastTurnWindow LastTurnWindowOf(const WinTable::Data& d, int second, int first) {
    const int minimum = d.units.MinimumAt(second);
    if (d.units.highestWins)
        return {std::max(first - second + 1, minimum), std::numeric_limits<int>::max() / 2};
    return {std::max(d.goal - second, minimum), std::min(first - second - 1, d.HighestWindow())};
}

double SecondSeatLastTurnChance(const WinTable::Data& d, int second, int first) {
    const LastTurnWindow w = LastTurnWindowOf(d, second, first);
    if (w.high < w.low) return 0;
    const std::size_t low = static_cast<std::size_t>(w.low - d.units.bank);
    if (d.units.highestWins) return w.low > d.HighestWindow() ? 0 : d.lastTurn[low];
    return d.lastTurn[low * d.WindowCount() + static_cast<std::size_t>(w.high)];
}

double LastTurnEndingAtOnce(int dice, int room) {
    static const std::array<std::array<double, EndingAtOnceRoom>, DiceCount + 1> chances = [] {
        std::array<std::array<double, EndingAtOnceRoom>, DiceCount + 1> c{};
        // Room must rise: a forced throw reads the five-dice entry for less room, which is then
        // already filled. Worth 2 units with room 10, it reads room 8.
        for (int r = 0; r < EndingAtOnceRoom; ++r) {
            // Five dice first: a forced throw goes on with five, with less room.
            for (const int n : {5, 1, 2, 3, 4}) {
                double chance = 0;
                for (const ThrowGroup& g : ThrowGroups(n)) {
                    if (g.fewestEndUnits > 0) {
                        // The fewest end either fits or overshoots; a group that overshoots adds
                        // nothing, just like a failed throw.
                        if (g.fewestEndUnits <= r) chance += g.probability;
                    } else if (IsForced(g)) {
                        const ContinueOption& on = g.continues.front();
                        if (on.units <= r && on.units > 0 && n != DiceCount)
                            chance += g.probability * c[on.diceNext][r - on.units];
                    }
                }
                c[n][r] = chance;
            }
        }
        return c;
    }();
    if (room < 0) return 0;
    if (room >= EndingAtOnceRoom) return ChanceToScoreEndingAtOnce(dice);
    return chances[dice][room];
}

FirstSeatPastGoal::FirstSeatPastGoal(const WinTable::Data& d, int second) : goal(d.goal) {
    // Seat 0's turn ends within a throw of what it needs; a forced throw adds a little more.
    const int top = d.PastGoalTop();
    const int fiveDiceTop = top + EndingAtOnceRoom;
    const bool most = d.units.highestWins;
    auto chanceAt = [&](int n, int units, const std::vector<double>& fiveDice) {
        double c = 0;
        for (const ThrowGroup& g : ThrowGroups(n)) {
            if (g.fewestEndUnits > 0)
                c += g.probability *
                     (1 - SecondSeatLastTurnChance(
                              d, second, units + (most ? g.mostEndUnits : g.fewestEndUnits)));
            else if (IsForced(g))
                c += g.probability * fiveDice[units + g.continues.front().units - goal];
        }
        return c;
    };
    // Five dice always allow an end or fail, so they need no forced throw.
    chance[DiceCount].resize(fiveDiceTop - goal + 1);
    for (int u = goal; u <= fiveDiceTop; ++u)
        chance[DiceCount][u - goal] = chanceAt(DiceCount, u, {});
    for (int n = 1; n < DiceCount; ++n) {
        chance[n].resize(top - goal + 1);
        for (int u = goal; u <= top; ++u)
            chance[n][u - goal] = chanceAt(n, u, chance[DiceCount]);
    }
}

const FirstSeatPastGoal& WinTable::Data::PastGoal(int second) const {
    // `second` indexes one slot for each score below the goal. The lastTurn table must be filled
    // before the first call, because building the chances reads it.
    std::call_once(pastGoalSlotsMade,
                   [this] { pastGoal = std::make_unique<PastGoalSlot[]>(goal); });
    PastGoalSlot& slot = pastGoal[second];
    // A flag per slot lets threads build different scores at once, while those asking for the same
    // score wait for one build.
    std::call_once(slot.made,
                   [&] { slot.chances = std::make_unique<FirstSeatPastGoal>(*this, second); });
    return *slot.chances;
}

double FirstSeatPastGoal::At(int dice, int firstSeatUnits) const {
    const std::vector<double>& c = chance[dice];
    // `firstSeatUnits` must be the goal or more; past the stored range the last entry holds for
    // any higher score.
    return c[std::min<std::size_t>(firstSeatUnits - goal, c.size() - 1)];
}

TurnEnds::TurnEnds(const WinTable::Data& d, const FirstSeatPastGoal* pastGoal, int seat,
                   std::array<int, 2> scores, std::array<int, 2> misses)
    : d(d), pastGoal(pastGoal), seat(seat), scores(scores), misses(misses),
      minimum(d.units.MinimumAt(scores[seat])) {
    const int other = 1 - seat;
    const SeatAfterFailure after = d.units.FailedTurn(scores[seat], misses[seat]);
    std::array<int, 2> s = scores, m = misses;
    s[seat] = after.score;
    m[seat] = after.misses;
    failed = 1 - d.turnStart[other][d.StateIndex(s[0], s[1], m[0], m[1])];
    end = std::max(d.goal - scores[seat], minimum) +
          (seat == 0 ? d.PastGoalStepwise() : d.stepwisePastGoal);
    for (int n = 1; n <= DiceCount; ++n)
        scoring[n] = ChanceToScoreEndingAtOnce(n);
}

double TurnEnds::Scored(int total) const {
    const int reached = scores[seat] + total;
    if (seat == 0) {
        if (reached >= d.goal) return 1 - SecondSeatLastTurnChance(d, scores[1], reached);
        return 1 - d.turnStart[1][d.StateIndex(reached, scores[1], d.units.misses, misses[1])];
    }
    if (reached >= d.goal) return 1;
    return 1 - d.turnStart[0][d.StateIndex(scores[0], reached, misses[0], d.units.misses)];
}

double TurnEnds::Beyond(int dice, int banked) const {
    const double won = seat == 0 ? pastGoal->At(dice, scores[0] + banked) : scoring[dice];
    // `won` is already weighted by probability, so only the failing share is added. For seat 1
    // with a scoring chance of 0.75 and `failed` 0.4 this gives 0.75 + 0.25 * 0.4 = 0.85.
    return won + (1 - scoring[dice]) * failed;
}

namespace {
template <class Ends> class WinEvaluator final : public TurnEvaluator {
  public:
    template <class... Args> explicit WinEvaluator(Args&&... args) : ends(args...) {
        // The whole turn is solved on construction; later queries only look up values or use the
        // closed form.
        values.Solve(ends);
    }
    double BeforeThrow(int dice, int banked) const override {
        return values.BeforeThrow(ends, dice, banked);
    }
    double Ending(int banked, int units) const override {
        return TurnValues::Ending(ends, banked, units);
    }

  private:
    // TurnEnds keeps a reference to the table data and a pointer to the past-goal chances, so both
    // must outlive the evaluator.
    Ends ends;
    TurnValues values;
};

} // namespace

std::unique_ptr<TurnEvaluator> WinEvaluatorFor(const GameState& game, const Rules& rules,
                                               const WinTable& table) {
    const WinTable::Data& d = table.Tables();
    if (!(rules == d.rules)) return nullptr;
    std::array<int, 2> seats{};
    int taken = 0;
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (game.PlayerKind[seat] == NoPlayer) continue;
        if (taken == 2) return nullptr;
        seats[taken++] = seat;
    }
    if (taken != 2 || game.GameRunning != 1) return nullptr;
    const int onTurn = game.CurrentPlayer == seats[0] ? 0 : 1;
    if (game.CurrentPlayer != seats[onTurn]) return nullptr;
    std::array<int, 2> scores{}, misses{};
    for (int i = 0; i < 2; ++i) {
        const std::int32_t points = game.Scores[seats[i]];
        if (points < 0 || points % PointsUnit != 0) return nullptr;
        scores[i] = dueUnits(points);
        // Without a penalty the count makes no difference.
        misses[i] = rules.PenaltyTurns == 0 ? 1 : game.MissesLeft[seats[i]];
        if (misses[i] < 1 || misses[i] > d.units.misses) return nullptr;
    }
    if (scores[1] >= d.goal) return nullptr;
    if (onTurn == 0) {
        if (scores[0] >= d.goal) return nullptr;
        return std::make_unique<WinEvaluator<TurnEnds>>(d, &d.PastGoal(scores[1]), 0, scores,
                                                        misses);
    }
    if (scores[0] >= d.goal)
        return std::make_unique<WinEvaluator<LastTurnEnds>>(
            LastTurnWindowOf(d, scores[1], scores[0]), d.units.MinimumAt(scores[1]));
    return std::make_unique<WinEvaluator<TurnEnds>>(d, nullptr, 1, scores, misses);
}
