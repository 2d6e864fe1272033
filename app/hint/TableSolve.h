// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Rules.h"

class WinTable;

// Gets the win policy's table on a thread of its own while the game goes on:
// loads the installed table, or else the one in the cache file, or computes it
// when both are missing, stale or damaged, and keeps the computed table in the
// cache for the next time where it can. The game thread polls its progress and
// hears of the end through finished(), which the job's end posts to the game's
// event loop, so that a table at hand serves the hint at once.
class TableSolve final : public QObject {
    Q_OBJECT

  public:
    // installedTable and cacheFile: where the table of the game's own rules is
    // found; tables of house rules are only ever in the cache's folder.
    TableSolve(QObject* parent, std::filesystem::path installedTable,
               std::filesystem::path cacheFile);
    // Cancels a job that still runs and waits for its thread.
    ~TableSolve() override;

    // Starts the job for `rules` unless one runs or their table is there. A
    // table of other rules stays until the new one is at hand.
    void Start(const Rules& rules);
    void Cancel();

    bool Running() const { return worker.joinable(); }
    // While the table is computed: why the installed table or the cache could not be
    // used, when they were there; empty otherwise.
    QString SolveNotes() const;
    // Null until a job has finished with a table; it may be of other rules than
    // the game's, which the policies then leave alone.
    const WinTable* Table() const { return table.get(); }
    // The same, for a computer's turn to hold on to while it pauses.
    std::shared_ptr<const WinTable> SharedTable() const { return table; }

  signals:
    // The computation's progress, 0 to 100; not sent while the file is read.
    void progressed(int percent);
    // The job is over: with a table, or cancelled or failed. outcome says what
    // happened, for the player.
    void finished(const QString& outcome);

  private:
    void run();
    void poll();
    // On the game's thread, once the job has handed its result over.
    void finish();
    // From the job's thread, as its last act.
    void posted();
    void join();

    std::filesystem::path defaultInstalled;
    std::filesystem::path defaultCache;
    // The places of the running job's table.
    Rules rules;
    std::filesystem::path installed;
    std::filesystem::path cache;
    std::shared_ptr<const WinTable> table;
    std::thread worker;
    std::atomic<bool> cancel{false};
    std::atomic<int> permille{-1}; // -1 while no computation runs
    std::string solveNotes;        // set before permille leaves -1
    // Hand-over from the job's thread, read once its end has been posted.
    std::unique_ptr<WinTable> result;
    // Translated on the game's thread; the detail is the file's error, as it came.
    const char* outcome = nullptr;
    std::string outcomeDetail;
    QTimer pollTimer;
};
