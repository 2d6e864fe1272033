// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewGameCommand.h"

#include "GameCommands.h"
#include "GameState.h"
#include "HouseRulesSettings.h"
#include "MessageBoxes.h"
#include "NewGameDialog.h"
#include "SeatNames.h"
#include "SettingsFile.h"

#include <QLineEdit>

#include <algorithm>

namespace {
// Carries out the New command: stored names go into the dialog, and after OK its names and kinds
// go into Game. The dialog is shown through ShowSetupDialog, which starts out as this function.
void showModal(TNewGameDialog& dialog) {
    dialog.ShowModal();
}

void offerStoredNames(TNewGameDialog& dialog) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string stored = ReadSetting("Game", NameKey(seat), "", StoredNameCapacity);
        dialog.NameEdit(seat).setText(QString::fromStdString(stored));
    }
}

void takeSeats(const TNewGameDialog& dialog) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        const std::string name = TakeName(dialog.NameEdit(seat).text());
        if (name.empty()) {
            // The default name is not written to the settings, so a name stored earlier stays
            // there for next time.
            Game.PlayerNames[seat] = DefaultNames[seat];
        } else {
            WriteSetting("Game", NameKey(seat), name);
            Game.PlayerNames[seat] = name;
        }
    }
    for (int seat = 0; seat < SeatCount; ++seat)
        Game.PlayerKind[seat] = dialog.ChosenKind(seat);
}
} // namespace

std::function<void(TNewGameDialog&)> ShowSetupDialog = showModal;

void UseRealSetupDialog() {
    ShowSetupDialog = showModal;
}

void NewGameCommand(QWidget* owner, TNewGameDialog& dialog) {
    offerStoredNames(dialog);
    if (Game.GameRunning != 0 && !AskYesNo(owner, CancelGameQuestionText())) return;
    ShowSetupDialog(dialog);
    if (dialog.OKPressed == 0) return;

    takeSeats(dialog);
    const bool seatTaken =
        std::ranges::any_of(Game.PlayerKind, [](SeatKind kind) { return kind != NoPlayer; });
    Game.GameRunning = seatTaken ? 1 : 0;
    if (!seatTaken) return;
    // The house rules chosen now hold for this game to its end.
    GameRules = ReadHouseRules();
    StartGame();
}
