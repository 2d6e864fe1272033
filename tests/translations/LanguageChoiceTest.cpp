// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program picks from the desktop's settings. The system
// locale is read once per process, so CTest runs this once for each setting,
// with the language it must give in ROLLAMO_EXPECTED_LANGUAGE (empty: English).

#include "AppFixture.h"
#include "EngineWords.h"
#include "GameCommands.h"
#include "GameState.h"
#include "HelpWindow.h"
#include "Translations.h"
#include "TsEntries.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>

#include <cstdlib>

namespace {
QString expectedLanguage() {
    return QString::fromLocal8Bit(std::getenv("ROLLAMO_EXPECTED_LANGUAGE"));
}

class LanguageChoiceTest : public AppTest {};

TEST_F(LanguageChoiceTest, FollowsTheDesktopAndKeepsEnglishExact) {
    InstallTranslations();
    const QString expected = expectedLanguage();
    ASSERT_EQ(ShippedLanguage(), expected)
        << "uiLanguages: " << QLocale::system().uiLanguages().join(' ').toStdString();
    StartForm();
    const QString throwDice = form->findChild<QPushButton*>("Button1")->text();
    HelpWindow& help = *form->findChild<HelpWindow*>();
    help.ShowContents();

    // Any shipped language lists every text; German serves for English.
    const std::vector<TsEntry> entries = TsEntriesOf(expected.isEmpty() ? "de" : expected);
    ASSERT_FALSE(entries.empty());
    for (const TsEntry& entry : entries) {
        const int one = 1;
        const QString shown = QCoreApplication::translate(entry.context.toUtf8().constData(),
                                                          entry.source.toUtf8().constData(),
                                                          nullptr, entry.counts ? one : -1);
        QString wanted = expected.isEmpty() ? entry.source : entry.translation;
        if (entry.counts) wanted.replace("%n", QString::number(one));
        EXPECT_EQ(shown, wanted) << entry.context.toStdString() << ": "
                                 << entry.source.toStdString();
    }
    if (expected.isEmpty()) {
        EXPECT_EQ(throwDice, "Throw Dice");
        EXPECT_EQ(help.source(), QUrl("qrc:/help/index.html"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
        EXPECT_EQ(DecimalText(1234.5, 1), "1234.5");
    } else {
        EXPECT_NE(throwDice, "Throw Dice");
        EXPECT_EQ(help.source(), QUrl("qrc:/help/" + expected + "/index.html"));
        // Qt's own buttons speak the same language.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
        EXPECT_EQ(DecimalText(1234.5, 1).size(), 6) << "no grouping in the hint's numbers";
    }
}
// The game's commands send English; every message they send is shown in the
// language in use, the winner's with its count of turns.
TEST_F(LanguageChoiceTest, WordsTheGamesMessages) {
    InstallTranslations();
    const bool english = expectedLanguage().isEmpty();
    Game.PlayerNames = {"Ann", "Ben", "", ""};
    Game.PlayerKind = {Human, Computer, NoPlayer, NoPlayer};
    Game.Scores = {10050, 9000, 0, 0};
    for (const int rounds : {1, 2, 5, 21}) {
        Game.RoundCounter = rounds;
        const std::string winner = WinnerMessage(rounds, "Ann");
        const QString shown = TranslatedWarning(winner);
        if (english) {
            EXPECT_EQ(shown.toStdString(), winner);
        } else {
            EXPECT_NE(shown.toStdString(), winner);
            EXPECT_TRUE(shown.contains("Ann") && shown.contains(QString::number(rounds)))
                << shown.toStdString();
        }
    }
    for (const std::string& warning : {NoDiceAsideWarning, NoCountingDiceWarning, DeadDiceWarning,
                                       NoThrowWarning, AllAsideWarning}) {
        const std::string shown = TranslatedWarning(warning).toStdString();
        if (english)
            EXPECT_EQ(shown, warning);
        else
            EXPECT_NE(shown, warning) << "a message missing from the table stays English";
    }
}
} // namespace
