// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HouseRulesCommand.h"

#include "GameState.h"
#include "HouseRulesDialog.h"
#include "HouseRulesSettings.h"
#include "Rules.h"

#include <QCoreApplication>

namespace {
class HouseRulesTitle {
    Q_DECLARE_TR_FUNCTIONS(HouseRulesTitle)
};

void showModal(THouseRulesDialog& dialog) {
    dialog.ShowModal();
}
} // namespace

std::function<void(THouseRulesDialog&)> ShowRulesDialog = showModal;

void HouseRulesCommand(THouseRulesDialog& dialog) {
    dialog.ShowRules(ReadHouseRules());
    ShowRulesDialog(dialog);
    if (dialog.OKPressed == 1) WriteHouseRules(dialog.ChosenRules());
}

Rules RulesInForce() {
    return Game.GameRunning == 1 ? GameRules : ReadHouseRules();
}

QString GameWindowTitle() {
    const bool houseRulesGame = Game.GameRunning == 1 && GameRules != DefaultRules;
    return houseRulesGame ? HouseRulesTitle::tr("Rollamo - house rules")
                          : QStringLiteral("Rollamo");
}
