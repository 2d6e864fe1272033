// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strategy.h"
#include "WinModel.h"

#include <memory>

// A table of the right shape whose chances only favour the seat ahead, by
// 0.45 times the lead over the goal: far quicker to make than the solved one,
// and enough for the win policy to decide differently from the points policy.
inline std::unique_ptr<WinTable> StandInTable() {
    auto data = std::make_unique<WinTable::Data>(DefaultRules);
    data->goal = WinningPoints / PointsUnit;
    for (int seat = 0; seat < 2; ++seat) {
        data->turnStart[seat].resize(data->StateCount());
        for (int s0 = 0; s0 < data->goal; ++s0)
            for (int s1 = 0; s1 < data->goal; ++s1)
                for (int m0 = 1; m0 <= MissesBeforePenalty; ++m0)
                    for (int m1 = 1; m1 <= MissesBeforePenalty; ++m1) {
                        const int lead = seat == 0 ? s0 - s1 : s1 - s0;
                        data->turnStart[seat][data->StateIndex(s0, s1, m0, m1)] =
                            0.5 + 0.45 * lead / data->goal;
                    }
    }
    data->lastTurn.assign(data->LastTurnCount(), 0.25);
    return std::make_unique<WinTable>(std::move(data));
}
