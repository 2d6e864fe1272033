// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintFixture.h"

#include "GameCommands.h"
#include "HintBox.h"
#include "HintMarks.h"
#include "PointerInput.h"
#include "Random.h"

#include <QAction>
#include <QLabel>

#include <cstdlib>

// Gives the hint tests a cache folder of their own, starts seeded games and finds the window's
// parts by object name or type, which needs the form to be started first. The variable is set
// here, before a test starts the form, so that the form looks for its table in that folder.
HintTest::HintTest() {
    setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1);
}

// The form goes first, while the variable and the folder are still there; left to the base class,
// it would outlive both.
HintTest::~HintTest() {
    form.reset();
    unsetenv("XDG_CACHE_HOME");
}

QAction& HintTest::Item(const char* name) const {
    return *form->findChild<QAction*>(name);
}

void HintTest::Choose(const char* name) const {
    Item(name).trigger();
}

HintBox& HintTest::Box() const {
    return *form->findChild<HintBox*>();
}

HintMarks& HintTest::Marks() const {
    return *form->findChild<HintMarks*>();
}

QString HintTest::AdviceText() const {
    return Box().findChild<QLabel*>("HintAdvice")->text();
}

void HintTest::StartSeats(std::vector<SeatKind> kinds, std::uint32_t seed) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Seats past the end of the list stay empty: two kinds leave seats 2 and 3 as NoPlayer.
        Game.PlayerKind[seat] = seat < static_cast<int>(kinds.size()) ? kinds[seat] : NoPlayer;
        Game.PlayerNames[seat] = "Seat " + std::to_string(seat + 1);
    }
    SeedRandom(seed);
    Game.Delay = 0;
    Game.GameRunning = 1;
    StartGame();
}

void HintTest::RightClickDie(int die) {
    PointerMoved(Game.DieX[die] + 5, Game.DieY[die] + 5);
    PointerPressed(MouseButton::Right, Game.MouseX, Game.MouseY);
}
