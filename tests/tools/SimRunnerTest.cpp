// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimRunner.h"

#include <gtest/gtest.h>

namespace {
// Plays games in this process through RunGames and gathers the batches that its callback receives.
// This helper joins their text and checks that their counts add up to the games asked for; the
// tests then compare thread counts, summary runs and stopped runs. The callbacks change plain
// local variables without a lock, so they count on calls that do not overlap, and equal text also
// needs the batches in seed order.
std::string run(SimOptions options) {
    std::string out;
    std::uint64_t games = 0;
    RunGames(options, [&](const GameBatch& batch) {
        out += batch.text;
        games += batch.games;
    });
    EXPECT_EQ(games, options.games);
    return out;
}

TEST(SimRunner, ThreadsDoNotChangeTheOutput) {
    SimOptions options;
    // The first 96 games use the seeds 4294967200 to 4294967295, the other 204 the seeds 0 to 203.
    options.seed = 4294967200U; // the seeds wrap round past 2^32
    options.games = 300;
    options.trace = true;
    options.seats = {Computer, NoPlayer, Computer, Computer};
    const std::string alone = run(options);
    EXPECT_TRUE(alone.starts_with("throw seat=0 "));
    EXPECT_NE(alone.find("seed=4294967295 "), std::string::npos);
    EXPECT_NE(alone.find("seed=0 "), std::string::npos);
    for (unsigned jobs : {2U, 7U, 16U}) {
        options.jobs = jobs;
        EXPECT_EQ(run(options), alone) << jobs << " jobs";
    }
}

TEST(SimRunner, ASummaryRunPrintsNoGameLines) {
    SimOptions options;
    options.games = 130;
    options.summary = true;
    options.jobs = 3;
    SummaryStats summary;
    std::string out;
    RunGames(options, [&](const GameBatch& batch) {
        out += batch.text;
        summary.Merge(batch.summary);
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(summary.Games(), 130U);
    // By default only seats 0 and 1 are taken, so their wins must add up to all the games.
    EXPECT_EQ(summary.Wins(0) + summary.Wins(1), 130U);
}

TEST(SimRunner, NoBatchIsHandedOnOnceTheRunIsStopped) {
    SimOptions options;
    options.games = 1000 * 64; // far more batches than are ever played ahead
    for (unsigned jobs : {1U, 4U}) {
        options.jobs = jobs;
        std::stop_source stop;
        std::uint64_t batches = 0;
        RunGames(
            options,
            [&](const GameBatch&) {
                ++batches;
                // The stop is asked for from inside the callback, during the first batch. With
                // four jobs other threads may have played further batches by then, and those must
                // be dropped, so the count stays at 1.
                stop.request_stop();
            },
            nullptr, stop.get_token());
        EXPECT_EQ(batches, 1U) << jobs << " jobs";
    }
}
} // namespace
