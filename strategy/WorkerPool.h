// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that run the jobs 0..count-1 of one call of Run between them; the
// calling thread takes part. Which thread runs a job must not matter.
class WorkerPool {
  public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Run(std::size_t count, const std::function<void(std::size_t)>& job);

  private:
    void work(std::size_t round);
    void takeJobs();

    std::vector<std::jthread> workers;
    std::mutex mutex;
    std::condition_variable started, finished;
    std::size_t round = 0;
    bool stopping = false;
    const std::function<void(std::size_t)>* job = nullptr;
    std::size_t count = 0;
    std::size_t next = 0;
    std::size_t busy = 0;
};
