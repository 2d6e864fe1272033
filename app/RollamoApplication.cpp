// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RollamoApplication.h"

#include "ControlsFont.h"
#include "Form1.h"

#include <QApplication>

int RunRollamo(int argc, char** argv) {
    QApplication application(argc, argv);
    // The name for the task bar and the window class. A display name would be
    // appended to every window title, so none is set.
    QApplication::setApplicationName("rollamo");
    // Lets the desktop match the window to its installed entry (on Wayland too).
    QGuiApplication::setDesktopFileName("io.github.rollamo.Rollamo");
    QApplication::setFont(ControlsFont());
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
