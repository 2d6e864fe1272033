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

#include <cstdio>

namespace {
constexpr int OutputFailed = 1;
constexpr int BadCommandLine = 2;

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
} // namespace

int RunRollamo(int argc, char** argv) {
    // Asked for nothing but the usage or the version, the program answers
    // without a display.
    const GameCommandLine asked = ParseGameCommandLine(argumentsAfterTheName(argc, argv));
    if (asked.error.isEmpty() && (asked.help || asked.version)) return answer(asked);

    QApplication application(argc, argv);
    // Qt has taken its own options out of argv.
    const GameCommandLine line = ParseGameCommandLine(argumentsAfterTheName(argc, argv));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "rollamo: %s\n", line.error.toLocal8Bit().constData());
        return BadCommandLine;
    }
    if (line.help || line.version) return answer(line);

    // The name for the task bar and the window class. A display name would be
    // appended to every window title, so none is set.
    QApplication::setApplicationName("rollamo");
    // Lets the desktop match the window to its installed entry (on Wayland too).
    QGuiApplication::setDesktopFileName("io.github.rollamo.Rollamo");
    QApplication::setFont(ControlsFont());
    InstallTranslations();
    TForm1 Form1;
    KeptGameSession keeping(Form1, *Form1.menuBar()->findChild<QAction*>("ExpertComputer1"));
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
