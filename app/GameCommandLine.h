// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the arguments of rollamo ask for, once Qt has taken its own options.
struct GameCommandLine {
    bool help = false;
    bool version = false;
    QString error; // what is wrong with the command line; empty when it is good
};

// Reads the arguments after the program name.
GameCommandLine ParseGameCommandLine(const QStringList& args);

QString GameHelpText();
// "rollamo 1.2.3" and a line end, the version of project().
QString GameVersionText();
