// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

#include "BoardAccess.h"
#include "BoardAccessible.h"
#include "BoardKeys.h"
#include "BoardPainting.h"
#include "ClientArea.h"
#include "Clock.h"
#include "ComputerTurn.h"
#include "DicePlaces.h"
#include "DiceRecord.h"
#include "DiceRecordDialog.h"
#include "DiceWatch.h"
#include "EngineHooks.h"
#include "EngineWords.h"
#include "GameCommands.h"
#include "GameState.h"
#include "HeldCloseRequest.h"
#include "HelpWindow.h"
#include "HiddenAccessKey.h"
#include "HouseRulesCommand.h"
#include "HouseRulesDialog.h"
#include "InfoDialog.h"
#include "MessageBoxes.h"
#include "NewGameCommand.h"
#include "NewGameDialog.h"
#include "PauseEvents.h"
#include "Random.h"
#include "ReturnPresses.h"
#include "ScreenPlace.h"
#include "SettingsFile.h"
#include "StartTips.h"
#include "Statistics.h"
#include "StatisticsLines.h"
#include "StatistikDialog.h"
#include "StrategyCommands.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>

#include <string>
#include <vector>

namespace {
// The original window was 640 x 480 with frame, title and menu; this is what
// was left of it below the menu bar.
constexpr QSize ClientSize{632, 434};
constexpr QPoint WindowPlace{90, 43};

// In the client area's coordinates, as the buttons are its children. Both end at x = 500 + 120 =
// 620, inside the 632 pixels of ClientSize.
constexpr QRect Button1Area{500, 40, 120, 40};
constexpr QRect Button2Area{500, 130, 120, 40};

// The pause of a computer seat while "Show Computer" is ticked.
constexpr std::int32_t ShownComputerDelay = 2;

// Only marked for translation here; ResetStatistics1Click looks it up with tr when it asks. The
// English text is the key of that lookup, so it must stay the same as in the translation files.
const char* const ResetStatisticsQuestion =
    QT_TRANSLATE_NOOP("TForm1", "Are you shure you want to reset the statistics ?");

// The name becomes the action's object name, by which the constructor and createMenu find it
// again. A null handler, not the caption, is what makes createMenu add a separator.
struct MenuItem {
    const char* name;
    const char* caption; // "-" is a separator line
    void (TForm1::*handler)();
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

const std::vector<Menu> MainMenu1{
    {"Game1",
     QT_TRANSLATE_NOOP("TForm1", "&Game"),
     {{"New1", QT_TRANSLATE_NOOP("TForm1", "&New"), &TForm1::New1Click},
      {"N1", "-", nullptr},
      {"End1", QT_TRANSLATE_NOOP("TForm1", "&End"), &TForm1::End1Click}}},
    {"Options1",
     QT_TRANSLATE_NOOP("TForm1", "&Options"),
     {{"ShowComputer1", QT_TRANSLATE_NOOP("TForm1", "&Show Computer"), &TForm1::ShowComputer1Click},
      {"Statistics1", QT_TRANSLATE_NOOP("TForm1", "Statistics"), &TForm1::Statistics1Click},
      {"ResetStatistics1", QT_TRANSLATE_NOOP("TForm1", "Reset Statistics"),
       &TForm1::ResetStatistics1Click},
      {"HouseRules1", QT_TRANSLATE_NOOP("TForm1", "House &Rules..."), &TForm1::HouseRules1Click},
      {"DiceRecord1", QT_TRANSLATE_NOOP("TForm1", "&Dice Record..."), &TForm1::DiceRecord1Click},
      {"N3", "-", nullptr},
      {"Hint1", QT_TRANSLATE_NOOP("TForm1", "&Hint"), &TForm1::Hint1Click}}},
    {"Help1",
     QT_TRANSLATE_NOOP("TForm1", "&Help"),
     {{"Contents1", QT_TRANSLATE_NOOP("TForm1", "&Contents"), &TForm1::Contents1Click},
      {"N2", "-", nullptr},
      {"About1", QT_TRANSLATE_NOOP("TForm1", "&About"), &TForm1::About1Click}}},
};
} // namespace

TForm1::TForm1() {
    // Before the board exists, so that a screen reader gets its dice and slots.
    InstallBoardAccessibility();
    setObjectName("Form1");
    setWindowTitle("Rollamo");
    setWindowIcon(QIcon(":/icons/rollamo.svg"));
    client = new ClientArea(this);
    setCentralWidget(client);
    createButtons();
    createMenu();
    auto* keys = new BoardKeys(*this, *client);
    auto* access = new BoardAccess(*client, *keys);
    connect(client, &ClientArea::boardDrawn, access, &BoardAccess::BoardChanged);
    // Queued: when the board takes the focus, Qt tells of the board itself
    // after the focus-in has been handled; the die or slot in it comes last.
    connect(keys, &BoardKeys::focusMoved, access, &BoardAccess::BoardChanged, Qt::QueuedConnection);
    connect(client, &ClientArea::paintRequested, this, &TForm1::FormPaint);
    connect(client, &ClientArea::mouseMoved, this, &TForm1::FormMouseMove);
    connect(client, &ClientArea::mouseDown, this, &TForm1::FormMouseDown);
    connect(client, &ClientArea::doubleClicked, this, &TForm1::FormDblClick);
    resize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    MoveOnScreen(*this, WindowPlace);

    FormCreate();
    installHooks();
    access->WatchGame();
    strategy =
        new StrategyCommands(this, *client, *menuBar()->findChild<QAction*>("Hint1"),
                             *menuBar()->findChild<QMenu*>("Options1"), HandlingEventsDuringPause);
    help = new HelpWindow(this);
    NewGameDialog = new TNewGameDialog(this);
    StatistikDialog = new TStatistikDialog(this);
    HouseRulesDialog = new THouseRulesDialog(this);
    InfoDialog = new TInfoDialog(this);
    diceDialog = new DiceRecordDialog(this);
    dice = std::make_unique<DiceWatch>([this] {
        if (diceDialog->isVisible()) diceDialog->Refresh(dice->GameTally(), ReadDiceRecord());
    });
    new HeldCloseRequest(*this, [this] { return askingToClose; });
}

// The hooks reach into this window; nothing may call them once it is gone.
TForm1::~TForm1() {
    Hooks = EngineHooks{};
    DuringPause = nullptr;
}

void TForm1::createButtons() {
    auto* throwDice = new QPushButton(tr("Throw Dice"), client);
    throwDice->setObjectName("Button1");
    throwDice->setGeometry(Button1Area);
    connect(throwDice, &QPushButton::clicked, this, [this] { runCommand(&TForm1::Button1Click); });

    auto* nextPlayer = new QPushButton(tr("Next Player"), client);
    nextPlayer->setObjectName("Button2");
    nextPlayer->setGeometry(Button2Area);
    connect(nextPlayer, &QPushButton::clicked, this, [this] { runCommand(&TForm1::Button2Click); });

    for (QPushButton* button : {throwDice, nextPlayer}) {
        ReturnPresses(*button);
        ShowStartTip(*button);
    }

    setTabOrder(throwDice, nextPlayer);
}

void TForm1::createMenu() {
    menuBar()->setObjectName("MainMenu1");
    for (const Menu& menu : MainMenu1) {
        QMenu* popup = menuBar()->addMenu(tr(menu.caption));
        popup->setObjectName(menu.name);
        for (const MenuItem& item : menu.items) {
            QAction* action =
                item.handler ? popup->addAction(tr(item.caption)) : popup->addSeparator();
            action->setObjectName(item.name);
            if (!item.handler) continue;
            connect(action, &QAction::triggered, this, [this, action, handler = item.handler] {
                // A refused tick is taken back, so the menu keeps showing what holds.
                if (!runCommand(handler) && action->isCheckable())
                    action->setChecked(!action->isChecked());
            });
        }
    }
    ShowComputer1 = menuBar()->findChild<QAction*>("ShowComputer1");
    ShowComputer1->setCheckable(true);
    AddHiddenAccessKey(*menuBar()->findChild<QMenu*>("Options1"),
                       *menuBar()->findChild<QAction*>("Statistics1"),
                       tr("t", "the access key of Options > Statistics, a letter no other item "
                               "of the menu underlines"));
}

// Keys and clicks never reach the commands while a computer seat pauses; an
// assistive tool's press of a button or menu item must not either.
bool TForm1::runCommand(void (TForm1::*handler)()) {
    // False means only that the handler was not started. A command that ran and was then answered
    // with No still counts as run, so its menu item is left alone.
    if (HandlingEventsDuringPause()) return false;
    (this->*handler)();
    return true;
}

void TForm1::installHooks() {
    Hooks.DrawDiceTable = [this] {
        DrawDiceTable(client->BoardCanvas());
        client->ShowDrawn();
    };
    Hooks.DrawScoreBoard = [this] {
        DrawScoreBoard(client->BoardCanvas());
        client->ShowDrawn();
    };
    Hooks.ScatterDice = [this] {
        ScatterDice(&client->BoardCanvas());
        client->ShowDrawn();
    };
    Hooks.RepaintBoard = [this] { client->RequestRepaint(); };
    Hooks.ShowWarning = [this](const std::string& text) {
        ShowWarningBox(this, TranslatedWarning(text));
    };
    Hooks.ComputerTurn = ComputerTurn;
    Hooks.EndOfRoundCheck = [this] {
        EndOfRoundCheck();
        setWindowTitle(GameWindowTitle());
    };
    Hooks.UpdateStatistics = UpdateStatistics;
    DuringPause = HandleEventsDuringPause;
}

void TForm1::FormCreate() {
    SetStartPlaces();
    const std::int32_t n = ReadSettingNumber("Game", "Delay", "2", 10);
    for (int seat = 0; seat < SeatCount; ++seat) {
        Game.Scores[seat] = 0;
        Game.PlayerKind[seat] = NoPlayer;
    }
    // Inverted here, the menu handler turns it back and sets the tick to match.
    Game.Delay = n == 0 ? ShownComputerDelay : 0;
    // A stored 2 makes n = 2, the line above sets the delay to 0, and this call turns it to 2 and
    // ticks the item. A stored 0 goes from 2 to 0 without a tick. Another number, such as 5,
    // counts as shown and becomes 2.
    ShowComputer1Click();
    SeedRandom(static_cast<std::uint32_t>(CalendarSeconds()));
}

void TForm1::FormPaint(Canvas& canvas) {
    PaintBoard(canvas);
}

void TForm1::FormMouseMove(int x, int y) {
    PointerMoved(x, y);
}

void TForm1::FormMouseDown(MouseButton button, int x, int y) {
    PointerPressed(button, x, y);
}

void TForm1::FormDblClick() {
    PutAsideShortcut();
}

bool TForm1::FormCloseQuery() {
    WriteSetting("Game", "Delay", std::to_string(Game.Delay));
    if (Game.GameRunning == 0) return true;
    askingToClose = true;
    const bool cancel = AskYesNo(this, CancelGameQuestionText());
    askingToClose = false;
    if (!cancel) return false;
    // Dropped now: a computer seat pausing in its turn ends the turn there.
    Game.GameRunning = 0;
    emit gameAbandoned();
    help->close();
    return true;
}

// The menu's End and a request kept by HeldCloseRequest come through here as well, since both call
// close().
void TForm1::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// The coach weighs a human's decision before the engine takes it.
void TForm1::Button1Click() {
    strategy->AboutToDecide(true);
    ThrowDice();
}

void TForm1::Button2Click() {
    strategy->AboutToDecide(false);
    NextPlayer();
}

void TForm1::New1Click() {
    NewGameCommand(this, *NewGameDialog);
    setWindowTitle(GameWindowTitle());
}

void TForm1::End1Click() {
    close();
}

// Switches between 0 and ShownComputerDelay; a value that is neither becomes ShownComputerDelay.
// The tick is set from the delay, not from the click, so FormCreate can call this too.
void TForm1::ShowComputer1Click() {
    Game.Delay = Game.Delay == ShownComputerDelay ? 0 : ShownComputerDelay;
    ShowComputer1->setChecked(Game.Delay == ShownComputerDelay);
}

void TForm1::Statistics1Click() {
    const Rules rules = RulesInForce();
    StatistikDialog->ShowLines(StatisticsLines(rules), rules);
}

void TForm1::ResetStatistics1Click() {
    if (!AskYesNo(this, tr(ResetStatisticsQuestion))) return;
    ResetStatistics(RulesInForce());
    ResetDiceRecord();
}

void TForm1::HouseRules1Click() {
    HouseRulesCommand(*HouseRulesDialog);
}

void TForm1::DiceRecord1Click() {
    diceDialog->ShowRecord(dice->GameTally(), ReadDiceRecord());
}

void TForm1::Hint1Click() {
    strategy->Hint1Click();
}

void TForm1::Contents1Click() {
    help->ShowContents();
}

void TForm1::About1Click() {
    InfoDialog->ShowInFront();
}
