// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the built rollamo with command lines that must not open its window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Starts the built program as a child process and checks what a shell would see of it: exit code,
// standard output and standard error. The tests hand arguments and an environment to runGame and
// compare the GameRun it returns. The exit code stays -1 unless the process ended normally, so a
// crash, a failed start or a timeout cannot pass for the expected 0, 1 or 2.
struct GameRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// On the offscreen platform unless the test takes the display away altogether.
QProcessEnvironment offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QProcessEnvironment noDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt can find a display through each of these, so one left in place might still give the child
    // a platform to open.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    return env;
}

// A run that has not ended within half a minute has opened the window: killed, -1.
GameRun runGame(const QStringList& args, const QProcessEnvironment& env = offscreen(),
                const QString& outFile = {}) {
    QProcess game;
    game.setProcessEnvironment(env);
    // With a file set, standard output bypasses the pipe: out stays empty and only the exit code
    // and err tell the result.
    if (!outFile.isEmpty()) game.setStandardOutputFile(outFile);
    game.start(ROLLAMO_PROGRAM, args);
    GameRun run;
    if (!game.waitForFinished(30'000)) {
        game.kill();
        // kill() only asks for the end; this waits for it, so that the QProcess is not destroyed
        // with its child still running.
        game.waitForFinished();
        return run;
    }
    if (game.exitStatus() == QProcess::NormalExit) run.exitCode = game.exitCode();
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

const QString Version = "rollamo " PROJECT_VERSION "\n";

TEST(GameProgram, HelpAndVersionGoToStandardOutputEvenWithoutADisplay) {
    for (const QProcessEnvironment& env : {offscreen(), noDisplay()}) {
        const GameRun help = runGame({"--help"}, env);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: rollamo ")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--version"));
        EXPECT_EQ(help.err, "");

        const GameRun version = runGame({"--version"}, env);
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, Version);
        EXPECT_EQ(version.err, "");
    }
}

TEST(GameProgram, QtTakesItsOwnOptionsBeforeTheGameReadsTheRest) {
    // An option or value that Qt left in place would reach the game's own parser and end in exit
    // code 2 instead of the version.
    for (const QStringList& args :
         {QStringList{"-platform", "offscreen", "--version"},
          QStringList{"--platform", "offscreen", "--version"},
          QStringList{"-style", "Fusion", "-reverse", "--version"},
          QStringList{"-qwindowgeometry", "300x200+10+10", "-qwindowtitle", "x", "--version"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const GameRun run = runGame(args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, Version);
    }
}

TEST(GameProgram, ABadCommandLineGetsAMessageOnStandardErrorAndExitCode2) {
    // The first fault decides: a later --help does not rescue --bogus=1, which is reported without
    // its value. A control character is shown as a question mark.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"--bogus=1", "--help"}, "unknown option '--bogus' (see --help)"},
        {{"--version", "extra"}, "unexpected argument 'extra' (see --help)"},
        {{"--help=yes"}, "--help takes no value"},
        {{"-reverse", "--bell\a"}, "unknown option '--bell?' (see --help)"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const GameRun run = runGame(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "") << "no window, no text";
        // Qt may say something of its own before.
        EXPECT_TRUE(run.err.endsWith("\nrollamo: " + message + "\n") ||
                    run.err == "rollamo: " + message + "\n")
            << run.err.toStdString();
    }
}

TEST(GameProgram, WithoutADisplayABadLineIsToldAndQtOptionsAreTakenAsWithOne) {
    const std::vector<std::pair<QStringList, QString>> bad{
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"-style", "Fusion", "--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"-reverse", "--version", "extra"}, "unexpected argument 'extra' (see --help)"},
    };
    for (const auto& [args, message] : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const GameRun run = runGame(args, noDisplay());
        EXPECT_EQ(run.exitCode, 2) << "not aborted for want of a display";
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.endsWith("rollamo: " + message + "\n")) << run.err.toStdString();
    }
    const GameRun version = runGame({"-style", "Fusion", "--version"}, noDisplay());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, Version);
}

TEST(GameProgram, ATextThatCannotBeWrittenGetsExitCode1) {
    for (const char* asked : {"--help", "--version"}) {
        // On Linux each write to /dev/full fails as on a full disk, while opening it succeeds.
        const GameRun run = runGame({asked}, offscreen(), "/dev/full");
        EXPECT_EQ(run.exitCode, 1) << asked;
        EXPECT_EQ(run.err, "rollamo: could not write the output\n");
    }
}
} // namespace
