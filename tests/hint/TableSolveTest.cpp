// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSolve.h"

#include "HostileTablePlaces.h"
#include "Strategy.h"
#include "WinModel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// A cancelled job ends at once; a minute is for the sanitizer build on a busy machine.
constexpr int StopWithinMs = 60000;
// The solve runs below normal priority, so on a machine busy with other work
// its first report can take long; it takes a second when the machine is idle.
constexpr int FirstProgressWithinMs = 300000;

std::filesystem::path tableIn(const QTemporaryDir& folder) {
    return std::filesystem::path(folder.path().toStdString()) / "rollamo" / "win-table.bin";
}

// Where the tests put the installed table, when they do.
std::filesystem::path installedTableIn(const QTemporaryDir& folder) {
    return std::filesystem::path(folder.path().toStdString()) / "installed" / "win-table.bin";
}

// Starts the job and cancels it at once; the outcome it finished with.
QString cancelledOutcome(TableSolve& solve) {
    QSignalSpy finished(&solve, &TableSolve::finished);
    solve.Start(DefaultRules);
    EXPECT_TRUE(solve.Running());
    solve.Start(DefaultRules); // a second start while it runs starts nothing more
    solve.Cancel();
    if (finished.isEmpty() && !finished.wait(StopWithinMs)) return "not finished";
    EXPECT_FALSE(solve.Running());
    EXPECT_EQ(solve.Table(), nullptr);
    return finished.front().front().toString();
}

TEST(TableSolveTest, CancelledEndsWithoutATableAndKeepsNothing) {
    QTemporaryDir cache;
    TableSolve solve(nullptr, installedTableIn(cache), tableIn(cache));
    EXPECT_TRUE(cancelledOutcome(solve).contains("cancelled"));
    EXPECT_FALSE(std::filesystem::exists(tableIn(cache))) << "nothing half done is kept";
}

TEST(TableSolveTest, DamagedFileIsNotTrustedButComputedAgain) {
    QTemporaryDir cache;
    std::filesystem::create_directories(tableIn(cache).parent_path());
    std::ofstream(tableIn(cache), std::ios::binary) << "not a table";
    TableSolve solve(nullptr, installedTableIn(cache), tableIn(cache));
    EXPECT_TRUE(cancelledOutcome(solve).contains("cancelled")) << "computing, not loading";
}

TEST(TableSolveTest, ReportsProgressAndStopsWhenDestroyedWithoutHanging) {
    QTemporaryDir cache;
    QElapsedTimer clock;
    {
        TableSolve solve(nullptr, installedTableIn(cache), tableIn(cache));
        QSignalSpy progress(&solve, &TableSolve::progressed);
        solve.Start(DefaultRules);
        ASSERT_TRUE(progress.wait(FirstProgressWithinMs)) << "the computation reports its progress";
        EXPECT_GE(progress.front().front().toInt(), 0);
        EXPECT_LE(progress.back().front().toInt(), 100);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), StopWithinMs);
}
// A table of the whole game with made-up chances, as the file of a sound one.
void saveStandInTable(const std::filesystem::path& path) {
    auto data = std::make_unique<WinTable::Data>(DefaultRules);
    for (auto& values : data->turnStart)
        values.assign(data->StateCount(), 0.5);
    data->lastTurn.assign(data->LastTurnCount(), 0.25);
    std::string error;
    ASSERT_TRUE(SaveWinTable(WinTable(std::move(data)), path, error)) << error;
}

QString finishedOutcome(TableSolve& solve) {
    QSignalSpy finished(&solve, &TableSolve::finished);
    solve.Start(DefaultRules);
    if (finished.isEmpty() && !finished.wait(StopWithinMs)) return "not finished";
    return finished.front().front().toString();
}

TEST(TableSolveTest, TheInstalledTableComesFirstAndNothingIsWrittenToTheCache) {
    QTemporaryDir folder;
    saveStandInTable(installedTableIn(folder));
    TableSolve solve(nullptr, installedTableIn(folder), tableIn(folder));
    EXPECT_EQ(finishedOutcome(solve), "The strategy table was read from the installed copy.");
    ASSERT_NE(solve.Table(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(tableIn(folder).parent_path()));
}

TEST(TableSolveTest, ADamagedInstalledTableIsNamedAndTheCacheIsRead) {
    QTemporaryDir folder;
    saveStandInTable(installedTableIn(folder));
    std::filesystem::resize_file(installedTableIn(folder), 1000);
    saveStandInTable(tableIn(folder));
    TableSolve solve(nullptr, installedTableIn(folder), tableIn(folder));
    const QString outcome = finishedOutcome(solve);
    EXPECT_TRUE(outcome.startsWith("The strategy table was read from the cache. (the installed "
                                   "table is not used: "))
        << outcome.toStdString();
    EXPECT_TRUE(outcome.contains(QString::fromStdString(installedTableIn(folder).string())));
    EXPECT_NE(solve.Table(), nullptr);
}
// The game's job in the hostile places of the table: it says why it computes the
// table, ends when cancelled (a FIFO does not hold it up), and changes nothing there.
class HostileTablePlaceInTheGame : public testing::TestWithParam<hostile::Place> {
  protected:
    hostile::CacheHome home;
};

TEST_P(HostileTablePlaceInTheGame, IsNamedWhileTheTableIsComputedAndLeftAsItWas) {
    if (GetParam().needsRoot && !hostile::RunningAsRoot()) GTEST_SKIP() << "needs root";
    static const std::string smallTable = [] {
        const hostile::CacheHome scratch;
        std::string error;
        Rules small;
        small.Goal = 400;
        EXPECT_TRUE(SaveWinTable(*SolveWinGame(small, SolveOptions{}), scratch.File(), error));
        return FileStart(scratch.File(), std::size_t{1} << 24);
    }();
    GetParam().make(home, smallTable);
    const auto before = Snapshot(home.Root());
    {
        TableSolve solve(nullptr, home.Root() / "installed" / "win-table.bin", home.File());
        QSignalSpy progress(&solve, &TableSolve::progressed);
        solve.Start(DefaultRules);
        ASSERT_TRUE(progress.wait(FirstProgressWithinMs)) << "the table is computed";
        const std::string notes = solve.SolveNotes().toStdString();
        EXPECT_NE(notes.find(home.Folder().string()), std::string::npos) << notes;
        EXPECT_TRUE(cancelledOutcome(solve).contains("cancelled"));
    }
    EXPECT_EQ(Snapshot(home.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Places, HostileTablePlaceInTheGame, testing::ValuesIn(hostile::Places()),
                         [](const testing::TestParamInfo<hostile::Place>& info) {
                             return std::string(info.param.name);
                         });
} // namespace

TEST(TableSolveTest, HouseRulesHaveATableOfTheirOwnBesideTheGamesOwn) {
    QTemporaryDir cache;
    TableSolve solve(nullptr, installedTableIn(cache), tableIn(cache));
    const auto solved = [&solve](const Rules& rules) {
        QSignalSpy finished(&solve, &TableSolve::finished);
        solve.Start(rules);
        EXPECT_TRUE(finished.wait(StopWithinMs));
        return solve.Table();
    };
    const Rules shortGame{.Goal = 1000};
    const WinTable* first = solved(shortGame);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SolvedRules(), shortGame);
    EXPECT_TRUE(
        std::filesystem::exists(tableIn(cache).parent_path() / WinTableFileName(shortGame)));
    EXPECT_FALSE(std::filesystem::exists(tableIn(cache))) << "the game's own table is not made";

    // A table of other rules is kept while the new one is made, then replaced.
    const Rules highestWins{.Goal = 1000, .Winner = WinnerRule::HighestScore};
    QSignalSpy finished(&solve, &TableSolve::finished);
    solve.Start(highestWins);
    EXPECT_EQ(solve.Table(), first);
    ASSERT_TRUE(finished.wait(StopWithinMs));
    ASSERT_NE(solve.Table(), nullptr);
    EXPECT_EQ(solve.Table()->SolvedRules(), highestWins);
    EXPECT_TRUE(
        std::filesystem::exists(tableIn(cache).parent_path() / WinTableFileName(highestWins)));
}
