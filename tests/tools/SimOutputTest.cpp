// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimOutput.h"

#include <gtest/gtest.h>

namespace {
// Fixes the text form of a game byte for byte, from records filled by hand so that nothing has to
// be played. A game is one line of name=value fields with commas inside lists, and the events of
// its trace, if it has some, are printed ahead of that line.
TEST(SimOutput, GameLineListsTheFieldsWithoutSpaces) {
    GameRecord r;
    r.seed = 4294967295U;
    r.rounds = 23;
    r.winner = 1;
    r.scores = {6750, 10250, 0, 0};
    r.misses = {2, 5, 5, 5};
    r.faces = {4, 4, 5, 3, 4};
    r.x = {82, 241, 419, 351, 149};
    r.y = {72, 27, 126, 54, 128};
    r.draws = 1856;
    EXPECT_EQ(GameLine(r), "seed=4294967295 rounds=23 winner=1 scores=6750,10250,0,0 "
                           "misses=2,5,5,5 faces=4,4,5,3,4 x=82,241,419,351,149 "
                           "y=72,27,126,54,128 draws=1856");
}

TEST(SimOutput, TraceLinesComeBeforeTheGameLine) {
    GameRecord r;
    // Throws and turns share one list and must come out in the order they were put in.
    r.trace.emplace_back(ThrowSeen{2, {5, 3, 3, 1, 5}, {1, 1, 1, 1, 3}});
    r.trace.emplace_back(TurnSeen{2, 0, true, 350, 4});
    r.trace.emplace_back(TurnSeen{3, 700, false, 1400, 5});
    std::string out;
    // Adds to the string and ends the game with a newline, which GameLine itself leaves out.
    AppendGame(out, r);
    EXPECT_EQ(out, "throw seat=2 faces=5,3,3,1,5 states=1,1,1,1,3\n"
                   "turn seat=2 scored=0 failed=1 score=350 misses=4\n"
                   "turn seat=3 scored=700 failed=0 score=1400 misses=5\n" +
                       GameLine(r) + "\n");
}
} // namespace
