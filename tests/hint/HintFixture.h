// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppFixture.h"

#include "GameState.h"

#include <QTemporaryDir>

#include <vector>

class HintBox;
class HintMarks;
class QAction;

// The main window with a cache folder of its own, so that no strategy table of
// the machine is read or written.
class HintTest : public AppTest {
  protected:
    HintTest();
    ~HintTest() override;

    QAction& Item(const char* name) const;
    void Choose(const char* name) const;
    HintBox& Box() const;
    HintMarks& Marks() const;
    // The hint box's advice text.
    QString AdviceText() const;

    // A game of these seats started through the engine, with the generator
    // seeded, every seat's name set and no pauses.
    static void StartSeats(std::vector<SeatKind> kinds, std::uint32_t seed);

    // A right click on the table die, as the pointer gives it.
    static void RightClickDie(int die);

    QTemporaryDir cache;
};
