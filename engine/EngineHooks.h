// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>

// The operations through which the engine's commands reach drawing, message
// boxes, dice placement, computer turns, the winner check and the statistics.
// Each entry is installed by its provider; an empty entry does nothing.
struct EngineHooks {
    std::function<void()> DrawDiceTable;
    std::function<void()> DrawScoreBoard;
    std::function<void()> RepaintBoard;
    std::function<void(const std::string& text)> ShowWarning;
    std::function<void()> ScatterDice;
    std::function<void()> ComputerTurn;
    std::function<void()> EndOfRoundCheck;
    std::function<void(int winner)> UpdateStatistics;
};

extern thread_local EngineHooks Hooks;

template <typename Hook, typename... Args> void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

// Has `after` run once `hook`, as installed now, has run.
template <typename... Args>
void RunAfterHook(std::function<void(Args...)>& hook, const std::function<void()>& after) {
    hook = [before = std::move(hook), after](Args... args) {
        CallHook(before, args...);
        after();
    };
}
