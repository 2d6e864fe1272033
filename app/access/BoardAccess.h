// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class Announcements;
class BoardAccessibilityEvents;
class QWidget;
class WindowCommands;

// The board's side for a screen reader: its items and their events, what is
// announced as the game goes on, and the keys that read out the turn points
// (T) and the score board (S). It reaches the window only through commands.
class BoardAccess final : public QObject {
    Q_OBJECT

  public:
    // board is the main window's client area.
    BoardAccess(QWidget& board, WindowCommands& commands);

    WindowCommands& Commands() { return commands; }

    // The board was drawn or its keyboard focus moved.
    void BoardChanged();
    // Announces what the engine's drawing hooks installed now show, while a
    // screen reader listens.
    void WatchGame();

  private:
    WindowCommands& commands;
    BoardAccessibilityEvents* events = nullptr;
    Announcements* announcements = nullptr;
};
