// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnModel.h"
#include "TurnValues.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {
// Every face count of n dice, each once.
std::vector<FaceCounts> throwsOf(int dice) {
    std::vector<FaceCounts> throws;
    FaceCounts counts{};
    // Recurses over the faces, and the last face takes all dice still left, so each entry sums to
    // the number thrown. Five dice give 252 entries instead of 7776 ordered throws.
    auto fill = [&](auto& self, int face, int left) -> void {
        if (face == FacesPerDie) {
            counts[face] = left;
            throws.push_back(counts);
            return;
        }
        for (int c = 0; c <= left; ++c) {
            counts[face] = c;
            self(self, face + 1, left - c);
        }
    };
    fill(fill, 1, dice);
    return throws;
}

// Multiplying before dividing keeps the running product whole until the sixths come in. For a pair
// and a single die it goes 1, 1, 3, and dividing by 216 gives 1/72.
double probabilityOf(const FaceCounts& counts, int dice) {
    double p = 1;
    int placed = 0;
    // The multinomial count of orders, times 6^-n.
    for (int face = 1; face <= FacesPerDie; ++face)
        for (int c = 1; c <= counts[face]; ++c)
            p = p * ++placed / c;
    for (int i = 0; i < dice; ++i)
        p /= FacesPerDie;
    return p;
}

template <class T> void sortUnique(std::vector<T>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// Throws that leave the same choices are merged into one group with their chances added, so later
// passes take each maximum once per group instead of once per throw.
std::vector<ThrowGroup> groupsOf(int dice) {
    using Choices = std::pair<std::vector<int>, std::vector<ContinueOption>>;
    std::map<Choices, double> byChoices;
    for (const FaceCounts& thrown : throwsOf(dice)) {
        Choices choices;
        for (const Selection& s : SelectionsOf(thrown)) {
            if (MayEndWith(s, dice)) choices.first.push_back(s.units);
            if (MayThrowAfter(s)) choices.second.push_back({s.units, DiceAfter(s, dice)});
        }
        // The lists are part of the map key, so they need one fixed order without repeats;
        // otherwise equal choices would land in separate groups.
        sortUnique(choices.first);
        sortUnique(choices.second);
        byChoices[choices] += probabilityOf(thrown, dice);
    }
    std::vector<ThrowGroup> groups;
    for (const auto& [choices, probability] : byChoices) {
        // The endings are sorted, so the last is the largest. This needs at least one ending in
        // every group, even if it is worth 0.
        ThrowGroup g{probability, choices.first, choices.second, 0, choices.first.back()};
        // For endings 0, 2 and 5 this finds 2. With no positive ending the field stays 0, which
        // callers read as a throw that cannot end with points.
        const auto positive = std::ranges::upper_bound(g.endUnits, 0);
        if (positive != g.endUnits.end()) g.fewestEndUnits = *positive;
        groups.push_back(std::move(g));
    }
    return groups;
}
} // namespace

// Tries every count from none to all of each face, so the empty selection is included. Three dice
// of one face and two of another give 4 * 3 = 12 selections.
std::vector<Selection> SelectionsOf(const FaceCounts& thrown) {
    std::vector<Selection> selections;
    FaceCounts take{};
    auto choose = [&](auto& self, int face) -> void {
        if (face > FacesPerDie) {
            const AsideScore score = ScoreFaces(take);
            int dice = 0;
            for (int f = 1; f <= FacesPerDie; ++f)
                dice += take[f];
            selections.push_back({take, dice, score.points / PointsUnit, score.allCount});
            return;
        }
        for (int c = 0; c <= thrown[face]; ++c) {
            take[face] = c;
            self(self, face + 1);
        }
        take[face] = 0;
    };
    choose(choose, 1);
    return selections;
}

// Built once on first use. `dice` is not checked and must be at most DiceCount; entry 0 stays
// empty.
const std::vector<ThrowGroup>& ThrowGroups(int dice) {
    static const std::array<std::vector<ThrowGroup>, DiceCount + 1> all = [] {
        std::array<std::vector<ThrowGroup>, DiceCount + 1> groups;
        for (int n = 1; n <= DiceCount; ++n)
            groups[n] = groupsOf(n);
        return groups;
    }();
    return all[dice];
}

const FlatThrowGroups& FlatThrowGroups::Get() {
    static const FlatThrowGroups flat = [] {
        FlatThrowGroups f;
        for (int n = 1; n <= DiceCount; ++n) {
            for (const ThrowGroup& g : ThrowGroups(n)) {
                std::vector<int> places;
                for (const int u : g.endUnits) {
                    // An ending worth nothing gets no place, so a group without other choices has
                    // an empty range.
                    if (u > 0) places.push_back(u * Stride);
                    f.mostUnits[0] = std::max(f.mostUnits[0], u);
                }
                for (const ContinueOption& c : g.continues) {
                    // Offsets count from the banked total's own row, so one list serves every
                    // total; column 0 stands for ending.
                    places.push_back(c.units * Stride + c.diceNext);
                    f.mostUnits[c.diceNext] = std::max(f.mostUnits[c.diceNext], c.units);
                }
                // Repeating a place fills the last batch without changing the maximum. If
                // OptionsAtOnce were 4, five places would become eight.
                while (!places.empty() && places.size() % OptionsAtOnce != 0)
                    places.push_back(places.front());
                // Kept as indices because `options` may move as it grows.
                const int begin = static_cast<int>(f.options.size());
                f.options.insert(f.options.end(), places.begin(), places.end());
                f.groups[n].push_back({g.probability, begin, static_cast<int>(f.options.size())});
            }
        }
        return f;
    }();
    return flat;
}
