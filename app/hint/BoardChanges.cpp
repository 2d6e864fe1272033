// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardChanges.h"

#include "EngineHooks.h"

namespace {
void watch(std::function<void()>& hook, const std::function<void()>& changed) {
    // The old hook is moved into the lambda before the assignment replaces it. Watching twice
    // therefore nests the wrappers, and the callback added last runs first.
    hook = [drawn = std::move(hook), changed] {
        changed();
        CallHook(drawn);
    };
}
} // namespace

void WatchBoardChanges(const std::function<void()>& changed) {
    watch(Hooks.DrawDiceTable, changed);
    watch(Hooks.DrawScoreBoard, changed);
    watch(Hooks.ScatterDice, changed);
    watch(Hooks.RepaintBoard, changed);
}
