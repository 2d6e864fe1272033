// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EngineHooks.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// A fresh game state with hooks that record warnings and score the slots the
// way the board's DrawDiceTable does.
class EngineTest : public testing::Test {
  protected:
    std::vector<std::string> warnings;

    void SetUp() override {
        Game = GameState{};
        GameRules = DefaultRules;
        Hooks = EngineHooks{};
        warnings.clear();
        Hooks.ShowWarning = [this](const std::string& text) { warnings.push_back(text); };
        Hooks.DrawDiceTable = ScoreAsideDice;
        Hooks.EndOfRoundCheck = EndOfRoundCheck;
    }

    void TearDown() override {
        Hooks = EngineHooks{};
        GameRules = DefaultRules;
    }

    void StartWith(std::array<SeatKind, SeatCount> kinds) {
        Game.PlayerNames = {"Vodivaz", "Ruror", "Virivi", "Rivoz"};
        Game.PlayerKind = kinds;
        Game.GameRunning = 1;
        StartGame();
    }

    // A turn after a throw: the given faces and states, slots empty, as ThrowDice leaves it.
    void LayDice(std::array<std::int32_t, DiceCount> faces,
                 std::array<DieStatus, DiceCount> states = {OnTable, OnTable, OnTable, OnTable,
                                                            OnTable}) {
        Game.MustThrow = 0;
        Game.DieFace = faces;
        Game.DieState = states;
        Game.AsideSlots.fill(EmptySlot);
        ScoreAsideDice();
    }

    // Puts a table die into a slot, as pointer input does.
    static void PutDieAside(int die, int slot) {
        Game.AsideSlots[slot] = die;
        Game.DieState[die] = PutAside;
        ScoreAsideDice();
    }
};
