// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkerPool.h"

// Shares numbered jobs between the calling thread and threads - 1 workers, so a pool of 0 or 1
// runs them all on the caller. Run publishes the jobs under the mutex and raises round to wake the
// workers; each thread then takes the next number until none is left.
WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 1; i < threads; ++i)
        workers.emplace_back([this] { work(0); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    started.notify_all();
}

void WorkerPool::takeJobs() {
    std::unique_lock lock(mutex);
    while (next < count) {
        const std::size_t mine = next++;
        const auto* run = job;
        ++busy;
        lock.unlock();
        (*run)(mine);
        lock.lock();
        --busy;
    }
    if (busy == 0) finished.notify_all();
}

void WorkerPool::work(std::size_t seen) {
    for (;;) {
        {
            std::unique_lock lock(mutex);
            started.wait(lock, [&] { return stopping || round != seen; });
            if (stopping) return;
            seen = round;
        }
        takeJobs();
    }
}

void WorkerPool::Run(std::size_t jobs, const std::function<void(std::size_t)>& run) {
    {
        const std::lock_guard lock(mutex);
        job = &run;
        count = jobs;
        next = 0;
        ++round;
    }
    started.notify_all();
    takeJobs();
    std::unique_lock lock(mutex);
    // The caller can run out of jobs while workers are still in theirs, and they use its run by
    // pointer, so it must not return before busy is 0.
    finished.wait(lock, [&] { return next == count && busy == 0; });
    job = nullptr;
}
