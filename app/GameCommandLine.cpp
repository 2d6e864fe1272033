// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCommandLine.h"

namespace {
// User text as it may stand in a one-line message.
QString printable(QString text) {
    // Replaces one character by one, so the length stays: a line feed in the middle of "a\nb"
    // gives "a?b" and the message keeps to its line.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = u'?';
    return text;
}
} // namespace

// Stops at the first bad argument but keeps what was read before it: "--help x" returns with both
// help and error set, so the caller has to choose which counts first.
GameCommandLine ParseGameCommandLine(const QStringList& args) {
    GameCommandLine line;
    for (const QString& arg : args) {
        // Only a "--" argument is cut at its "=": "--help=1" gives "--help", passes the name check
        // and fails below for its value. "a=b" stays whole for the message.
        const QString name = arg.startsWith("--") ? arg.section(u'=', 0, 0) : arg;
        if (name != "--help" && name != "--version") {
            line.error = (name.startsWith(u'-') ? "unknown option '" : "unexpected argument '") +
                         printable(name) + "' (see --help)";
            break;
        }
        if (name != arg) {
            line.error = name + " takes no value";
            break;
        }
        (name == "--help" ? line.help : line.version) = true;
    }
    return line;
}

QString GameVersionText() {
    // Joined by the compiler, so ROLLAMO_VERSION must be defined as a string literal.
    return "rollamo " ROLLAMO_VERSION "\n";
}

QString GameHelpText() {
    return R"(Usage: rollamo [--help] [--version] [Qt options]

Opens the Rollamo window: a dice game for one to four seats at one table,
each a human, a computer opponent or empty. Press F1 in the game for its rules
and keys.

  --help       show this text
  --version    show the version of rollamo

The options of every Qt program work too, such as -platform NAME, -style NAME,
-reverse and -qwindowgeometry WxH+X+Y.
Exit status: 0 when the window has been closed or the text above shown, 1 when
the text could not be written, 2 on a bad command line (with a message on
standard error).
)";
}
