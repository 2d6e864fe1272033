// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One turn worked out backwards for many turn starts at once. The starts of a
// block share the throw groups and their choices; only what ending the turn is
// worth differs, so each start is a lane and every step runs over all lanes.
// Each lane sees the same additions in the same order on every instruction set,
// so the values do not depend on which one runs.

#include "TurnModel.h"

#include <array>
#include <cstddef>
#include <new>
#include <vector>

constexpr int BlockLanes = 40;
constexpr int LaneStride = DiceCount + 1; // places per row: 0 ends the turn, else dice thrown

enum class LaneInstructions {
    Best,     // the widest the processor has
    Baseline, // what every x86-64 processor has
    Avx2,
    Avx512,
};

// Lanes start on cache lines: a block's rows are whole lines apart, so no vector
// load is split across two.
constexpr std::size_t LaneAlignment = 64;
static_assert(BlockLanes * sizeof(double) % LaneAlignment == 0);

template <class T> struct LaneAllocator {
    using value_type = T;
    LaneAllocator() = default;
    template <class U> LaneAllocator(const LaneAllocator<U>&) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{LaneAlignment}));
    }
    // Unsized: clang does not declare the sized form unless asked to.
    void deallocate(T* p, std::size_t) { ::operator delete (p, std::align_val_t{LaneAlignment}); }
    friend bool operator==(const LaneAllocator&, const LaneAllocator&) { return true; }
};
using LaneValues = std::vector<double, LaneAllocator<double>>;

// Whether this processor can run `set`.
bool CanRun(LaneInstructions set);

// The positions of one block, [(banked * LaneStride + dice) * BlockLanes + lane]: dice 0
// holds the better of failing and ending with that total and something aside, dice 1
// to 4 the best of that and throwing them, dice 5 the value of throwing five. The
// caller fills every ending, and every position a lane's turn does not work out
// itself: from its `end` on, and rows past `lastRow[dice]`, which must all be worth
// what that row is.
struct LaneBlock {
    double* rows = nullptr;
    const double* failed = nullptr; // [lane], the turn ends without points
    std::array<int, LaneStride> lastRow{};
    std::array<int, BlockLanes> end{};
};

// A place a choice leads to, counted from the total banked before the throw.
struct LanePlace {
    int units = 0;
    int dice = 0; // as in LaneBlock's rows
};
// Every place some choice leads to.
const std::vector<LanePlace>& LanePlaces();

// Scratch of one solving thread, kept between blocks.
struct LaneScratch {
    LaneValues nodes;
    LaneValues out;
    std::vector<const double*> places;
};

// Works out rows[(0 * LaneStride + DiceCount) * BlockLanes + lane], the value of each
// lane's turn start, and every position below each lane's end. The ending rows below
// the largest end must be filled.
void SolveLaneBlock(const LaneBlock& block, LaneScratch& scratch, LaneInstructions set);

// Steps of filling a block's rows, on the instruction set that solves it, lane by lane.
// A lane's value is byScore[index[lane]]: lanes of one score of the other seat share it.
// The index grows by 0 or 1 from a lane to the next, and byScore is readable for
// LaneValuesPadding values past the last index.
constexpr int LaneValuesPadding = 8;
struct LaneValuesOf {
    const double* byScore = nullptr;
    const int* index = nullptr; // [BlockLanes]
};
// to = the better of failed and the value.
void BetterOfEach(double* to, const double* failed, LaneValuesOf value, LaneInstructions set);
// to = the value + failing * failed, or where `ending` is given the better of that and it.
void ThrowOrEnd(double* to, LaneValuesOf value, double failing, const double* failed,
                const double* ending, LaneInstructions set);
