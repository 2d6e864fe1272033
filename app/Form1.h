// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PointerInput.h"

#include <QMainWindow>

#include <memory>

class Canvas;
class ClientArea;
class DiceRecordDialog;
class DiceWatch;
class HelpWindow;
class QAction;
class QPushButton;
class StrategyCommands;
class TInfoDialog;
class THouseRulesDialog;
class TNewGameDialog;
class TStatistikDialog;

// The main window: the board in its client area, the two game buttons and
// the menu. Its handlers only dispatch to the game's commands.
class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    // Runs FormCreate, installs the engine's hooks, then creates the dialogs
    // hidden: FormCreate uses none of them.
    TForm1();
    ~TForm1() override;

    void FormCreate();
    void FormPaint(Canvas& canvas);
    void FormMouseMove(int x, int y);
    void FormMouseDown(MouseButton button, int x, int y);
    void FormDblClick();
    // True when the window may close.
    bool FormCloseQuery();

    void Button1Click();
    void Button2Click();

    void New1Click();
    void End1Click();
    void ShowComputer1Click();
    void Statistics1Click();
    void ResetStatistics1Click();
    void HouseRules1Click();
    void DiceRecord1Click();
    void Hint1Click();
    void Contents1Click();
    void About1Click();

    ClientArea& Client() { return *client; }
    StrategyCommands& Strategy() { return *strategy; }

  signals:
    // The close question's Yes dropped the running game.
    void gameAbandoned();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createButtons();
    void createMenu();
    void installHooks();
    // Runs a command of the buttons and menus, and says whether it ran.
    bool runCommand(void (TForm1::*handler)());

    ClientArea* client = nullptr;
    QAction* ShowComputer1 = nullptr;
    HelpWindow* help = nullptr;
    TNewGameDialog* NewGameDialog = nullptr;
    TStatistikDialog* StatistikDialog = nullptr;
    THouseRulesDialog* HouseRulesDialog = nullptr;
    TInfoDialog* InfoDialog = nullptr;
    StrategyCommands* strategy = nullptr;
    DiceRecordDialog* diceDialog = nullptr;
    std::unique_ptr<DiceWatch> dice;
    // The close question answers a close request that comes while it is open.
    bool askingToClose = false;
};
