// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RollamoApplication.h"

#include "ControlsFont.h"
#include "Form1.h"
#include "GameCommandLine.h"
#include "KeptGameSession.h"
#include "SessionEnd.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int OutputFailed = 1;
constexpr int BadCommandLine = 2;
// From the copy that reads the command line: nothing said, the game may start.
constexpr int ReadyToRun = 100;

QStringList argumentsAfterTheName(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

// The usage or the version on standard output, and the exit status.
int answer(const GameCommandLine& line) {
    const QByteArray text = (line.help ? GameHelpText() : GameVersionText()).toLocal8Bit();
    const bool written =
        std::fwrite(text.data(), 1, text.size(), stdout) == std::size_t(text.size()) &&
        std::fflush(stdout) == 0;
    if (written) return 0;
    std::fputs("rollamo: could not write the output\n", stderr);
    return OutputFailed;
}

// Says what is wrong with the line, if anything.
bool toldBadLine(const GameCommandLine& line) {
    if (line.error.isEmpty()) return false;
    std::fprintf(stderr, "rollamo: %s\n", line.error.toLocal8Bit().constData());
    return true;
}

// Qt takes its own options out of the command line only once it has a
// display, and without one it aborts. A line the program cannot read by
// itself is therefore read first by a copy of the program on Qt's offscreen
// platform, which needs none. The exit status when that copy has answered
// the line (a bad one, --help or --version), or nothing when the game is to run.
std::optional<int> answeredWithoutDisplay(int argc, char** argv) {
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy < 0) return std::nullopt;
    if (copy == 0) {
        std::vector<char*> args(argv, argv + argc);
        std::string platform = "-platform";
        std::string offscreen = "offscreen";
        args.insert(args.begin() + 1, {platform.data(), offscreen.data()});
        int count = static_cast<int>(args.size());
        args.push_back(nullptr);
        const QApplication application(count, args.data());
        const GameCommandLine line =
            ParseGameCommandLine(argumentsAfterTheName(count, args.data()));
        int status = ReadyToRun;
        if (toldBadLine(line))
            status = BadCommandLine;
        else if (line.help || line.version)
            status = answer(line);
        std::fflush(nullptr);
        std::_Exit(status);
    }
    int status = 0;
    while (waitpid(copy, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == ReadyToRun) return std::nullopt;
    return WEXITSTATUS(status);
}
} // namespace

int RunRollamo(int argc, char** argv) {
    // Asked for nothing but the usage or the version, the program answers
    // without a display.
    const GameCommandLine asked = ParseGameCommandLine(argumentsAfterTheName(argc, argv));
    if (asked.error.isEmpty() && (asked.help || asked.version)) return answer(asked);
    if (!asked.error.isEmpty())
        if (const std::optional<int> status = answeredWithoutDisplay(argc, argv)) return *status;

    QApplication application(argc, argv);
    // Qt has taken its own options out of argv.
    const GameCommandLine line = ParseGameCommandLine(argumentsAfterTheName(argc, argv));
    if (toldBadLine(line)) return BadCommandLine;
    if (line.help || line.version) return answer(line);

    // The name for the task bar and the window class. A display name would be
    // appended to every window title, so none is set.
    QApplication::setApplicationName("rollamo");
    // Lets the desktop match the window to its installed entry (on Wayland too).
    QGuiApplication::setDesktopFileName("io.github.rollamo.Rollamo");
    QApplication::setFont(ControlsFont());
    InstallTranslations();
    TForm1 Form1;
    KeptGameSession keeping(Form1, Form1.Strategy());
    // The game is kept as by Save and Quit, and the program ends well.
    const SessionEnd sessionEnd(
        [&keeping, &Form1] {
            keeping.KeepAndStop();
            Form1.close();
            QApplication::exit(0);
        },
        [&keeping] { keeping.KeepAndStop(); });
    Form1.show();
    keeping.OfferKeptGame();
    return QApplication::exec();
}
