// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSolve.h"

#include "Strategy.h"

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace {
// Often enough for a smooth bar, rarely enough to cost nothing; the job's end
// does not wait for it.
constexpr int PollMilliseconds = 200;

// One core stays free, and the solve yields to the game, so that the game
// keeps up while the table is computed.
unsigned solveThreads() {
    const unsigned cores = std::thread::hardware_concurrency(); // 0 when unknown
    return cores > 1 ? cores - 1 : 1;
}
constexpr int SolveNiceness = 10;
} // namespace

TableSolve::TableSolve(QObject* parent, std::filesystem::path installedTable,
                       std::filesystem::path cacheFile)
    : QObject(parent), defaultInstalled(std::move(installedTable)),
      defaultCache(std::move(cacheFile)) {
    pollTimer.setInterval(PollMilliseconds);
    connect(&pollTimer, &QTimer::timeout, this, &TableSolve::poll);
}

TableSolve::~TableSolve() {
    cancel = true;
    join();
}

void TableSolve::Start(const Rules& wanted) {
    if (Running() || (table && table->SolvedRules() == wanted)) return;
    rules = wanted;
    const bool own = rules == DefaultRules;
    installed = own ? defaultInstalled : std::filesystem::path();
    cache = own || defaultCache.empty() ? defaultCache
                                        : defaultCache.parent_path() / WinTableFileName(rules);
    cancel = false;
    permille = -1;
    worker = std::thread([this] { run(); });
    pollTimer.start();
}

void TableSolve::Cancel() {
    cancel = true;
}

void TableSolve::join() {
    if (worker.joinable()) worker.join();
}

// The job's thread: nothing here touches Qt or the game.
void TableSolve::run() {
    FoundTable found = FindWinTable(installed, cache, rules);
    std::string notes;
    for (const std::string& note : found.notes)
        notes += (notes.empty() ? "" : "; ") + note;
    if (found.table) {
        // What the win policy makes on first use is made here, not on the game's thread.
        PrepareWinTable(*found.table, solveThreads());
        result = std::move(found.table);
        outcome = found.installed
                      ? QT_TR_NOOP("The strategy table was read from the installed copy.")
                      : QT_TR_NOOP("The strategy table was read from the cache.");
        outcomeDetail = notes;
        posted();
        return;
    }
    // What is in the cache's place is kept, and the table too is kept only where it may be.
    const bool keep = !found.cacheRefused && !ForeignFileAt(cache);
    // Per thread on Linux, and taken on by the threads the solve starts from here.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), SolveNiceness);
    SolveOptions options;
    options.threads = solveThreads();
    options.cancel = &cancel;
    options.progress = [this](double fraction) {
        permille = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000);
    };
    solveNotes = notes;
    permille = 0; // hands solveNotes over
    result = ComputeWinTable(rules, options);
    if (!result) {
        outcome = QT_TR_NOOP("The strategy table was not computed: cancelled.");
    } else {
        std::string error = notes;
        const bool kept = keep && SaveCachedWinTable(*result, cache, error);
        PrepareWinTable(*result, solveThreads());
        outcome = kept
                      ? QT_TR_NOOP("The strategy table is ready.")
                      : QT_TR_NOOP("The strategy table is ready, but it could not be kept for next "
                                   "time: %1");
        if (!kept) outcomeDetail = error;
    }
    posted();
}

// Queued to this object: a job ended by the destructor posts to nothing, as
// Qt drops an object's posted events with it.
void TableSolve::posted() {
    QMetaObject::invokeMethod(this, &TableSolve::finish, Qt::QueuedConnection);
}

QString TableSolve::SolveNotes() const {
    return permille >= 0 ? QString::fromStdString(solveNotes) : QString();
}

void TableSolve::poll() {
    if (permille >= 0) emit progressed(permille / 10);
}

void TableSolve::finish() {
    pollTimer.stop();
    join();
    if (result) table = std::move(result);
    // The detail says why, in the words of the file it is about.
    const QString text = tr(outcome);
    const QString detail = QString::fromStdString(outcomeDetail);
    if (text.contains(QLatin1String("%1")))
        emit finished(text.arg(detail));
    else
        emit finished(detail.isEmpty() ? text : text + " (" + detail + ")");
}
