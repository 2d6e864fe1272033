// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimRunner.h"

#include "SimGame.h"
#include "SimOutput.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr std::uint64_t GamesPerBatch = 64;
// How many batches the threads may finish ahead of the one written next.
constexpr std::uint64_t BatchesAheadPerJob = 4;

GameBatch playBatch(const SimOptions& options, const SeatPlayers& players,
                    std::uint64_t firstGame) {
    GameRules = options.rules;
    GameBatch batch;
    batch.games = std::min(GamesPerBatch, options.games - firstGame);
    for (std::uint64_t g = firstGame; g < firstGame + batch.games; ++g) {
        // Seeds wrap round at 2^32, as the printed seed shows.
        const auto seed = static_cast<std::uint32_t>(options.seed + g);
        const GameRecord record = PlayGame(seed, options.seats, options.trace, players);
        batch.summary.Add(record);
        if (!options.summary) AppendGame(batch.text, record);
    }
    return batch;
}

class BatchQueue {
  public:
    BatchQueue(std::uint64_t batches, std::uint64_t ahead) : batches(batches), ahead(ahead) {}

    // The next batch to play, or `batches` once all are handed out or the run was stopped.
    std::uint64_t Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] {
            return stopped || nextToPlay == batches || nextToPlay < nextToHand + ahead;
        });
        return stopped || nextToPlay == batches ? batches : nextToPlay++;
    }

    void Stop() {
        const std::lock_guard lock(mutex);
        stopped = true;
        changed.notify_all();
    }

    void Finish(std::uint64_t index, GameBatch batch) {
        const std::lock_guard lock(mutex);
        done.emplace(index, std::move(batch));
        changed.notify_all();
    }

    // Waits for the batch after the last one handed on.
    GameBatch HandOn() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return done.contains(nextToHand); });
        GameBatch batch = std::move(done.at(nextToHand));
        done.erase(nextToHand++);
        changed.notify_all();
        return batch;
    }

  private:
    const std::uint64_t batches;
    const std::uint64_t ahead;
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t nextToPlay = 0;
    std::uint64_t nextToHand = 0;
    bool stopped = false;
    std::map<std::uint64_t, GameBatch> done;
};
} // namespace

void RunGames(const SimOptions& options, const std::function<void(const GameBatch&)>& consume,
              const WinTable* table, std::stop_token stop) {
    const SeatPlayers players{options.plays, table};
    const std::uint64_t batches = (options.games + GamesPerBatch - 1) / GamesPerBatch;
    const std::uint64_t jobs = std::min<std::uint64_t>(std::max(options.jobs, 1U), batches);
    BatchQueue queue(batches, jobs * BatchesAheadPerJob);
    std::vector<std::jthread> threads;
    for (std::uint64_t j = 0; j < jobs; ++j) {
        threads.emplace_back([&queue, &options, &players, batches] {
            for (std::uint64_t b = queue.Take(); b < batches; b = queue.Take())
                queue.Finish(b, playBatch(options, players, b * GamesPerBatch));
        });
    }
    for (std::uint64_t b = 0; b < batches && !stop.stop_requested(); ++b)
        consume(queue.HandOn());
    // The players finish the batches they have begun, and take no more.
    queue.Stop();
}
