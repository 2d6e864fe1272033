// Runs the built rollamo-sim as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SimRun runSim(std::vector<std::string> args) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid()) + "-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto outPath = dir / ("rollamo-sim-out-" + tag);
    const auto errPath = dir / ("rollamo-sim-err-" + tag);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    args.insert(args.begin(), ROLLAMO_SIM);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    SimRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ROLLAMO_SIM, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << "could not start " << ROLLAMO_SIM;
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

std::vector<std::string> withJobs(std::vector<std::string> args, int jobs) {
    args.insert(args.end(), {"--jobs", std::to_string(jobs)});
    return args;
}

TEST(SimProgram, TheSameCommandPrintsTheSameBytesForAnyNumberOfJobs) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--seed", "99", "--games", "400", "--seats", "cpu,cpu,cpu,cpu",
                                   "--trace"},
          std::vector<std::string>{"--seed", "3", "--games", "2000", "--seats",
                                   "none,cpu,none,cpu"},
          std::vector<std::string>{"--seed", "3", "--games", "2000", "--summary", "--json"}}) {
        const SimRun first = runSim(args);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        EXPECT_EQ(first.err, "");
        EXPECT_FALSE(first.out.empty());
        EXPECT_EQ(runSim(args).out, first.out);
        for (int jobs : {4, 15})
            EXPECT_EQ(runSim(withJobs(args, jobs)).out, first.out) << jobs;
    }
}

TEST(SimProgram, SeatsThatPlayForPointsPrintTheSameBytesForAnyNumberOfJobs) {
    // Three seats: the expert plays for points and needs no table.
    const std::vector<std::string> args{"--seed", "7",       "--games",
                                        "300",    "--seats", "expert,cpu,points,none"};
    const SimRun first = runSim(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(std::ranges::count(first.out, '\n'), 300);
    EXPECT_EQ(runSim(withJobs(args, 4)).out, first.out);
}

TEST(SimProgram, PrintsOneLinePerGameFromTheFirstSeedOn) {
    const SimRun run = runSim({"--seed", "10", "--games", "3"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::ranges::count(run.out, '\n'), 3);
    EXPECT_TRUE(run.out.starts_with("seed=10 rounds="));
    EXPECT_NE(run.out.find("\nseed=11 "), std::string::npos);
    EXPECT_NE(run.out.find("\nseed=12 "), std::string::npos);

    const SimRun clockSeeded = runSim({});
    ASSERT_EQ(clockSeeded.exitCode, 0);
    EXPECT_EQ(std::ranges::count(clockSeeded.out, '\n'), 1);
}

TEST(SimProgram, HelpAndVersionGoToStandardOutput) {
    const SimRun help = runSim({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: rollamo-sim"));
    EXPECT_EQ(help.err, "");

    const SimRun version = runSim({"--version", "--games", "3"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "rollamo-sim " PROJECT_VERSION "\n") << "and no games played";
    EXPECT_EQ(version.err, "");
}

TEST(SimProgram, BadInputGetsOneLineOnStandardErrorAndExitCode2) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"--games", "many"},
                                               {"--games", "0"},
                                               {"--seed", "4294967296"},
                                               {"--jobs"},
                                               {"--seats", "cpu,cpu"},
                                               {"--seats", "cpu,robot,none,none"},
                                               {"--table"},
                                               {"--seats", "none,none,none,none"},
                                               {"--games", "5", "extra"}}) {
        const SimRun run = runSim(args);
        SCOPED_TRACE(args.front());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("rollamo-sim: "));
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1);
        EXPECT_TRUE(run.err.ends_with("\n"));
    }
}
} // namespace
