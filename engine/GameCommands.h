// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// A turn scores only when it reaches this many points.
constexpr std::int32_t MinimumTurnPoints = 350;
// Every this many failed turns in a row cost the seat PenaltyPoints.
constexpr std::int32_t MissesBeforePenalty = 5;
constexpr std::int32_t PenaltyPoints = 1000;
// A seat with at least this many points may win at the end of a round.
constexpr std::int32_t WinningPoints = 10000;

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

// The seat that wins now, or -1: the lowest score of WinningPoints or more, ties to the lower seat.
int FindWinner();

// "...and the winner after %d turns is: %s !"
std::string WinnerMessage(std::int32_t rounds, const std::string& name);
