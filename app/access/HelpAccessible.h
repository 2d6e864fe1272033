// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTextBrowser;

// The help window for a screen reader: a frame named with the window's title,
// holding the page as a read-only document with the keyboard focus. The
// window is the text browser itself, which Qt would show as a bare text.
void InstallHelpAccessibility(QTextBrowser& help);
