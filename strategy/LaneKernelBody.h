// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The body of SolveLaneBlock for one vector type V, included once for each
// instruction set inside its own namespace (so no pragma once): the compiler
// then builds the same steps with that set's instructions.

// V: T, Width, Load, Store, Max, Add, Mul, Broadcast, Zero.
template <class V>
void solveLevels(const LevelProgram& program, const LaneBlock& block, LaneScratch& scratch) {
    // Enough for a maximum and the sums in registers on every set, and few enough
    // that what a level reads stays close.
    constexpr int Vectors = 5;
    constexpr int SliceLanes = V::Width * Vectors;
    static_assert(BlockLanes % SliceLanes == 0);
    const int placeCount = static_cast<int>(program.places.size());
    const int nodeCount = static_cast<int>(program.nodes.size());
    const double** ptr = scratch.places.data();
    const int* operands = program.operands.data();
    for (int k = 0; k < nodeCount; ++k)
        ptr[placeCount + 1 + k] = scratch.nodes.data() + static_cast<std::size_t>(k) * SliceLanes;

    int firstEnd = block.end[0], lastEnd = block.end[0];
    for (const int e : block.end) {
        firstEnd = std::min(firstEnd, e);
        lastEnd = std::max(lastEnd, e);
    }
    // A slice of lanes at a time through every level.
    for (int lane = 0; lane < BlockLanes; lane += SliceLanes) {
        ptr[placeCount] = block.failed + lane;
        for (int banked = lastEnd - 1; banked >= 0; --banked) {
            for (int i = 0; i < placeCount; ++i) {
                const LanePlace& p = program.places[i];
                const int row = std::min(banked + p.units, block.lastRow[p.dice]);
                ptr[i] = block.rows +
                         (static_cast<std::size_t>(row) * LaneStride + p.dice) * BlockLanes + lane;
            }
            typename V::T best[Vectors];
            for (int k = 0; k < nodeCount; ++k) {
                const double* a = ptr[program.nodes[k].first];
                const double* b = ptr[program.nodes[k].second];
                for (int v = 0; v < Vectors; ++v)
                    best[v] = V::Max(V::Load(a + v * V::Width), V::Load(b + v * V::Width));
                double* node = scratch.nodes.data() + static_cast<std::size_t>(k) * SliceLanes;
                for (int v = 0; v < Vectors; ++v)
                    V::Store(node + v * V::Width, best[v]);
            }
            double* row = block.rows + static_cast<std::size_t>(banked) * LaneStride * BlockLanes;
            for (int dice = 1; dice <= DiceCount; ++dice) {
                typename V::T value[Vectors];
                for (int v = 0; v < Vectors; ++v)
                    value[v] = V::Zero();
                for (const LevelProgram::Term& t : program.terms[dice]) {
                    const double* first = ptr[operands[t.options.begin]];
                    for (int v = 0; v < Vectors; ++v)
                        best[v] = V::Load(first + v * V::Width);
                    for (int o = t.options.begin + 1; o < t.options.end; ++o) {
                        const double* next = ptr[operands[o]];
                        for (int v = 0; v < Vectors; ++v)
                            best[v] = V::Max(best[v], V::Load(next + v * V::Width));
                    }
                    const typename V::T p = V::Broadcast(t.probability);
                    for (int v = 0; v < Vectors; ++v)
                        value[v] = V::Add(value[v], V::Mul(p, best[v]));
                }
                // Fewer than five dice: or end now, with what lies aside.
                if (dice < DiceCount) {
                    const double* ending = row + lane;
                    for (int v = 0; v < Vectors; ++v)
                        value[v] = V::Max(value[v], V::Load(ending + v * V::Width));
                }
                double* to = row + dice * BlockLanes + lane;
                if (banked < firstEnd) {
                    for (int v = 0; v < Vectors; ++v)
                        V::Store(to + v * V::Width, value[v]);
                } else {
                    // Lanes whose turn ends below keep what they are worth there.
                    double* out = scratch.out.data();
                    for (int v = 0; v < Vectors; ++v)
                        V::Store(out + v * V::Width, value[v]);
                    for (int l = 0; l < SliceLanes; ++l)
                        if (banked < block.end[lane + l]) to[l] = out[l];
                }
            }
        }
    }
}

// The maxima take their operands the other way round from std::max, which they
// then match even for equal values.
void betterOfEach(double* to, const double* failed, LaneValuesOf value) {
    static_assert(BlockLanes % V::Width == 0);
    for (int lane = 0; lane < BlockLanes; lane += V::Width)
        V::Store(to + lane,
                 V::Max(V::Gather(value.byScore, value.index + lane), V::Load(failed + lane)));
}

void throwOrEnd(double* to, LaneValuesOf value, double failing, const double* failed,
                const double* ending) {
    const typename V::T f = V::Broadcast(failing);
    for (int lane = 0; lane < BlockLanes; lane += V::Width) {
        typename V::T v =
            V::Add(V::Gather(value.byScore, value.index + lane), V::Mul(f, V::Load(failed + lane)));
        if (ending) v = V::Max(V::Load(ending + lane), v);
        V::Store(to + lane, v);
    }
}

void solve(const LevelProgram& program, const LaneBlock& block, LaneScratch& scratch) {
    solveLevels<V>(program, block, scratch);
}
