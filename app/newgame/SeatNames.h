// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <QString>

#include <array>
#include <string>

// A name longer than this is cut; the settings file offers back fewer.
constexpr int MaxNameLength = 49;
constexpr int StoredNameCapacity = 30;

// The name a seat plays under when its field is left empty.
inline const std::array<std::string, SeatCount> DefaultNames{"Vodivaz", "Ruror", "Virivi", "Rivoz"};

// "Player1" ... "Player4" in section "Game".
std::string NameKey(int seat);

// The first MaxNameLength characters of text, as UTF-8; a character outside
// the basic plane counts once and is never split.
std::string TakeName(const QString& text);
