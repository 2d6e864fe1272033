// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting a built program as a user would, and waiting for it without hanging.

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Starts program with `files` set up for it, in this process's environment; returns
// its process, or -1.
inline pid_t StartProgram(const char* program, std::vector<std::string> args,
                          const posix_spawn_file_actions_t& files) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &files, nullptr, argv.data(), environ);
    EXPECT_EQ(spawned, 0) << "could not start " << program;
    return spawned == 0 ? pid : -1;
}

// The exit code of a run that must stop by itself; -1 for one ended by a signal,
// or still running after the limit and then killed, so the test fails instead of
// waiting for days.
inline int ExitCodeWithin(pid_t pid, std::chrono::minutes limit) {
    constexpr auto PollInterval = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ProgramRun {
    int exitCode = -1; // as ExitCodeWithin gives it
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs program with args until it ends, within the limit; what it writes goes to the
// files outPath and errPath on the way, which are gone afterwards.
inline ProgramRun RunProgram(const char* program, std::vector<std::string> args,
                             const std::filesystem::path& outPath,
                             const std::filesystem::path& errPath, std::chrono::minutes limit) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const pid_t pid = StartProgram(program, std::move(args), files);
    posix_spawn_file_actions_destroy(&files);
    ProgramRun run;
    run.exitCode = ExitCodeWithin(pid, limit);
    run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}
