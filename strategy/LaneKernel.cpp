// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneKernel.h"

#include <algorithm>
#include <cstddef>
#include <immintrin.h>
#include <map>
#include <utility>

namespace {
// The steps of one banked total, the same for every total: the value of each
// choice is read from a place counted from that total. A throw group is worth
// the best of its choices; maxima that several groups share are taken once.
//
// Before a throw of fewer than five dice one may always end instead with what
// lies aside, and failing is always allowed: so those places hold the best of
// the three, ends hold the better of ending and failing, and a group needs an
// end only where no such throw has its total, and failing only where it has
// neither.
struct LevelProgram {
    struct Range {
        int begin = 0, end = 0; // in operands
    };
    struct Term {
        double probability = 0;
        Range options;
    };
    // Operands count the places first, then the failed turn, then the nodes.
    std::vector<LanePlace> places;
    std::vector<std::pair<int, int>> nodes; // each the maximum of two earlier operands
    // By dice thrown; the fewer options first, so that the steps' lengths change seldom.
    std::array<std::vector<Term>, DiceCount + 1> terms;
    std::vector<int> operands;

    static const LevelProgram& Get();
};

using OperandSet = std::vector<int>; // sorted
constexpr int SharedEnough = 3;

// Takes the pair of operands that most sets hold together as a node of its own,
// while at least three sets share it (a node read back twice costs as much as it
// saves): the first of the most shared pairs, so the steps are always the same.
std::vector<std::pair<int, int>> shareMaxima(std::vector<OperandSet>& sets, int firstNode) {
    std::vector<std::pair<int, int>> nodes;
    for (;;) {
        std::map<std::pair<int, int>, int> together;
        for (const OperandSet& s : sets)
            for (std::size_t i = 0; i < s.size(); ++i)
                for (std::size_t j = i + 1; j < s.size(); ++j)
                    ++together[{s[i], s[j]}];
        std::pair<int, int> best{};
        int most = 0;
        for (const auto& [pair, count] : together)
            if (count > most) {
                most = count;
                best = pair;
            }
        if (most < SharedEnough) return nodes;
        const int node = firstNode + static_cast<int>(nodes.size());
        nodes.push_back(best);
        for (OperandSet& s : sets) {
            if (!std::ranges::binary_search(s, best.first) ||
                !std::ranges::binary_search(s, best.second))
                continue;
            std::erase(s, best.first);
            std::erase(s, best.second);
            s.insert(std::ranges::upper_bound(s, node), node);
        }
    }
}

const LevelProgram& LevelProgram::Get() {
    static const LevelProgram program = [] {
        LevelProgram p;
        std::map<std::pair<int, int>, int> placeOf;
        auto place = [&](int units, int dice) {
            const auto [at, added] =
                placeOf.try_emplace({units, dice}, static_cast<int>(placeOf.size()));
            if (added) p.places.push_back({units, dice});
            return at->second;
        };
        std::vector<OperandSet> sets;
        std::vector<bool> needsFailing;
        std::vector<std::pair<int, double>> groups; // dice, probability
        for (int n = 1; n <= DiceCount; ++n) {
            for (const ThrowGroup& g : ThrowGroups(n)) {
                OperandSet s;
                std::vector<int> endsToo;
                for (const ContinueOption& c : g.continues) {
                    s.push_back(place(c.units, c.diceNext));
                    if (c.diceNext < DiceCount) endsToo.push_back(c.units);
                }
                for (const int u : g.endUnits)
                    if (u > 0 && std::ranges::find(endsToo, u) == endsToo.end())
                        s.push_back(place(u, 0));
                needsFailing.push_back(
                    std::ranges::all_of(s, [&](int o) { return p.places[o].dice == DiceCount; }));
                sets.push_back(std::move(s));
                groups.emplace_back(n, g.probability);
            }
        }
        const int failed = static_cast<int>(p.places.size());
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (needsFailing[i]) sets[i].push_back(failed);
            std::ranges::sort(sets[i]);
        }
        p.nodes = shareMaxima(sets, failed + 1);
        std::vector<std::size_t> order(sets.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return sets[i].size(); });
        for (const std::size_t i : order) {
            const int begin = static_cast<int>(p.operands.size());
            p.operands.insert(p.operands.end(), sets[i].begin(), sets[i].end());
            p.terms[groups[i].first].push_back(
                {groups[i].second, {begin, static_cast<int>(p.operands.size())}});
        }
        return p;
    }();
    return program;
}
} // namespace

// One set's vector of doubles, from its intrinsics' prefix, and how it loads
// p[i[0]], p[i[1]] and so on.
#define LANE_VECTOR(Type, Lanes, Prefix, GATHER)                                                   \
    struct V {                                                                                     \
        using T = Type;                                                                            \
        static constexpr int Width = Lanes;                                                        \
        static T Load(const double* p) { return Prefix##_loadu_pd(p); }                            \
        static void Store(double* p, T v) { Prefix##_storeu_pd(p, v); }                            \
        static T Max(T a, T b) { return Prefix##_max_pd(a, b); }                                   \
        static T Add(T a, T b) { return Prefix##_add_pd(a, b); }                                   \
        static T Mul(T a, T b) { return Prefix##_mul_pd(a, b); }                                   \
        static T Broadcast(double x) { return Prefix##_set1_pd(x); }                               \
        static T Zero() { return Prefix##_setzero_pd(); }                                          \
        static T Gather(const double* p, const int* i) { return GATHER; }                          \
    };

// The same steps for each vector width. Only the widths differ: additions and
// products are the same per lane, the maximum is exact and there is no fused
// multiply-add (this file is built without contraction).
namespace baseline {
LANE_VECTOR(__m128d, 2, _mm, _mm_set_pd(p[i[1]], p[i[0]]))
#include "LaneKernelBody.h"
} // namespace baseline

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
LANE_VECTOR(__m256d, 4, _mm256,
            _mm256_i32gather_pd(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(i)), 8))
#include "LaneKernelBody.h"
} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
// GCC 12 takes the undefined first value inside _mm512_max_pd for an uninitialised one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
namespace avx512 {
// Its gather is slow on some processors; the lanes of a vector have at most as many
// scores, so one load and a permute do instead.
LANE_VECTOR(__m512d, 8, _mm512,
            _mm512_permutexvar_pd(_mm512_cvtepi32_epi64(_mm256_sub_epi32(
                                      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i)),
                                      _mm256_set1_epi32(i[0]))),
                                  _mm512_loadu_pd(p + i[0])))
#include "LaneKernelBody.h"
} // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC diagnostic pop
#pragma GCC pop_options
#endif

bool CanRun(LaneInstructions set) {
    switch (set) {
    case LaneInstructions::Avx512:
        return __builtin_cpu_supports("avx512f");
    case LaneInstructions::Avx2:
        return __builtin_cpu_supports("avx2");
    case LaneInstructions::Best:
    case LaneInstructions::Baseline:
        return true;
    }
    return false;
}

const std::vector<LanePlace>& LanePlaces() {
    return LevelProgram::Get().places;
}

namespace {
LaneInstructions resolved(LaneInstructions set) {
    if (set != LaneInstructions::Best) return set;
    static const LaneInstructions widest =
        CanRun(LaneInstructions::Avx512) ? LaneInstructions::Avx512
        : CanRun(LaneInstructions::Avx2) ? LaneInstructions::Avx2
                                         : LaneInstructions::Baseline;
    return widest;
}
} // namespace

// Runs `step` from the namespace of `set`'s instructions.
#define ON_LANE_INSTRUCTIONS(set, step)                                                            \
    switch (resolved(set)) {                                                                       \
    case LaneInstructions::Avx512:                                                                 \
        avx512::step;                                                                              \
        return;                                                                                    \
    case LaneInstructions::Avx2:                                                                   \
        avx2::step;                                                                                \
        return;                                                                                    \
    case LaneInstructions::Best:                                                                   \
    case LaneInstructions::Baseline:                                                               \
        baseline::step;                                                                            \
        return;                                                                                    \
    }

void SolveLaneBlock(const LaneBlock& block, LaneScratch& scratch, LaneInstructions set) {
    const LevelProgram& program = LevelProgram::Get();
    scratch.nodes.resize(program.nodes.size() * BlockLanes);
    scratch.out.resize(LaneStride * BlockLanes);
    scratch.places.resize(program.places.size() + 1 + program.nodes.size());
    ON_LANE_INSTRUCTIONS(set, solve(program, block, scratch))
}

void BetterOfEach(double* to, const double* failed, LaneValuesOf value, LaneInstructions set) {
    ON_LANE_INSTRUCTIONS(set, betterOfEach(to, failed, value))
}

void ThrowOrEnd(double* to, LaneValuesOf value, double failing, const double* failed,
                const double* ending, LaneInstructions set) {
    ON_LANE_INSTRUCTIONS(set, throwOrEnd(to, value, failing, failed, ending))
}
