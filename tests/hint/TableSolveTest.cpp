// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSolve.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// Far longer than the solve takes to report or to stop, even under the
// sanitizers on a busy machine; far shorter than a whole solve.
constexpr int EndWithinMs = 60000;

std::filesystem::path tableIn(const QTemporaryDir& folder) {
    return std::filesystem::path(folder.path().toStdString()) / "rollamo" / "win-table.bin";
}

TEST(TableSolveTest, CancelledWhileComputingEndsSoonWithoutATable) {
    QTemporaryDir cache;
    TableSolve solve(nullptr, tableIn(cache));
    QSignalSpy progress(&solve, &TableSolve::progressed);
    QSignalSpy finished(&solve, &TableSolve::finished);
    solve.Start();
    ASSERT_TRUE(solve.Running());
    ASSERT_TRUE(progress.wait(EndWithinMs)) << "the computation reports its progress";
    solve.Start(); // a second start while it runs starts nothing more
    solve.Cancel();
    ASSERT_TRUE(finished.size() == 1 || finished.wait(EndWithinMs));
    EXPECT_FALSE(solve.Running());
    EXPECT_EQ(solve.Table(), nullptr);
    EXPECT_TRUE(finished.front().front().toString().contains("cancelled"));
    EXPECT_FALSE(std::filesystem::exists(tableIn(cache))) << "nothing half done is kept";
}

TEST(TableSolveTest, DestroyedWhileComputingWaitsForItsThreadWithoutHanging) {
    QTemporaryDir cache;
    QElapsedTimer clock;
    {
        TableSolve solve(nullptr, tableIn(cache));
        QSignalSpy progress(&solve, &TableSolve::progressed);
        solve.Start();
        ASSERT_TRUE(progress.wait(EndWithinMs));
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), EndWithinMs);
}

TEST(TableSolveTest, DamagedFileIsNotTrustedButComputedAgain) {
    QTemporaryDir cache;
    std::filesystem::create_directories(tableIn(cache).parent_path());
    std::ofstream(tableIn(cache), std::ios::binary) << "not a table";
    TableSolve solve(nullptr, tableIn(cache));
    QSignalSpy progress(&solve, &TableSolve::progressed);
    solve.Start();
    EXPECT_TRUE(progress.wait(EndWithinMs)) << "computing, not loading";
    EXPECT_EQ(solve.Table(), nullptr);
}
} // namespace
