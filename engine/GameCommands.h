// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <cstdint>
#include <string>

// The game's own rules, by their old names.
constexpr std::int32_t MinimumTurnPoints = DefaultRules.BankMinimum;
constexpr std::int32_t MissesBeforePenalty = DefaultRules.PenaltyTurns;
constexpr std::int32_t PenaltyPoints = DefaultRules.PenaltyPoints;
constexpr std::int32_t WinningPoints = DefaultRules.Goal;

inline const std::string NoDiceAsideWarning = "You must put aside at least one dice !";
inline const std::string NoCountingDiceWarning = "You must put aside at least one counting dice !";
inline const std::string DeadDiceWarning = "You cannot put aside dice that do not count !";
inline const std::string NoThrowWarning = "You must throw at least once !";
inline const std::string AllAsideWarning = "If you put aside all dice, you must throw again !";

// Resets GameState for the names and kinds already stored and hands out the first turn.
void StartGame();

// The "Throw Dice" button.
void ThrowDice();

// The "Next Player" button.
void NextPlayer();

// Runs when a round is complete: names the winner, if any, and ends the game.
void EndOfRoundCheck();

// The seat that wins now by GameRules, or -1: of the seats at the goal or above, the lowest
// (or highest) score, ties to the lower seat.
int FindWinner();

// "...and the winner after %d turns is: %s !"
std::string WinnerMessage(std::int32_t rounds, const std::string& name);
