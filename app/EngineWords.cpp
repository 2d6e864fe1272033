// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineWords.h"

#include "GameCommands.h"
#include "GameState.h"

#include <QCoreApplication>

#include <array>

namespace {
class EngineWords {
    Q_DECLARE_TR_FUNCTIONS(EngineWords)
};

struct KnownWarning {
    const std::string& english; // as the commands send it
    const char* source;         // the same text, for the translation
};

const std::array<KnownWarning, 5> Warnings{{
    {NoDiceAsideWarning,
     QT_TRANSLATE_NOOP("EngineWords", "You must put aside at least one dice !")},
    {NoCountingDiceWarning,
     QT_TRANSLATE_NOOP("EngineWords", "You must put aside at least one counting dice !")},
    {DeadDiceWarning,
     QT_TRANSLATE_NOOP("EngineWords", "You cannot put aside dice that do not count !")},
    {NoThrowWarning, QT_TRANSLATE_NOOP("EngineWords", "You must throw at least once !")},
    {AllAsideWarning,
     QT_TRANSLATE_NOOP("EngineWords", "If you put aside all dice, you must throw again !")},
}};
} // namespace

QString TranslatedWarning(const std::string& text) {
    for (const KnownWarning& warning : Warnings)
        if (text == warning.english) return EngineWords::tr(warning.source);
    // The winner message is the one that names the winner of the game as it stands.
    const int winner = FindWinner();
    if (winner >= 0) {
        const std::string& name = Game.PlayerNames[winner];
        if (text == WinnerMessage(Game.RoundCounter, name))
            return EngineWords::tr("...and the winner after %n turns is: %1 !", nullptr,
                                   Game.RoundCounter)
                .arg(QString::fromStdString(name));
    }
    return QString::fromStdString(text);
}
