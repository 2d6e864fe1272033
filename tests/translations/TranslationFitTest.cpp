// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language's texts measured in the real widgets against their fixed
// places, drawn by the installed fonts without a missing glyph, and its access
// keys distinct within each menu and window.

#include "AppFixture.h"
#include "ControlsFont.h"
#include "HintBox.h"
#include "InfoDialog.h"
#include "NewGameDialog.h"
#include "StatistikDialog.h"
#include "TsEntries.h"

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>

namespace {
const QStringList Languages = QStringLiteral(ROLLAMO_LANGUAGES).split(',');
// Labels side by side keep at least this much blank between them.
constexpr int LabelGap = 4;
// Texts inside a frame keep this far from its edge.
constexpr int FrameInset = 8;
// The window manager's buttons and frame beside a dialog's caption.
constexpr int CaptionFrame = 90;
// The longest values the statistics lines show in a real game.
const QStringList StatisticValues{"99999", "---"};

// Gives the text as it is drawn. The doubled ampersand is parked as \x01 while the single markers
// are removed and then returns as one: "Dice && &Score" becomes "Dice & Score". Removing '&' first
// would lose the literal one as well.
QString plain(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace('\x01', '&');
    return text;
}

// Lower case makes "&Open" and "&options" clash, as they do on the keyboard. A "&&" is stepped
// over as a pair, so "A && &B" gives 'b' and not a blank.
QChar accessKey(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    // A null QChar stands for "no access key"; a lone '&' at the very end also leads here, because
    // the loop stops one character earlier.
    return {};
}

// How many of a text's letters no installed font has a glyph for: those would
// show as boxes.
qsizetype missingGlyphs(QString text, const QFont& font) {
    text.replace('\n', ' ');
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        missing += std::ranges::count(run.glyphIndexes(), 0u);
    return missing;
}

// The text fits when `needed` is at most `room`. For most places both are widths in pixels; for
// labels they are x positions in the dialog, the end of the text and the limit it may reach.
struct Place {
    QString what;
    QString text;
    int needed;
    int room;
};

class TranslationFitTest : public AppTest, public testing::WithParamInterface<QString> {
  protected:
    // Set before a test body builds the form, since the widths depend on the font the widgets take
    // from the application.
    TranslationFitTest() { QApplication::setFont(ControlsFont()); }
    ~TranslationFitTest() override {
        // The application holds only plain pointers to the translators, so they are taken out
        // before the vector frees them and before the next language starts.
        for (auto& translator : translators)
            QCoreApplication::removeTranslator(translator.get());
    }

    // An ASSERT leaves only this helper, not the test that called it.
    void speak(const QString& code) {
        for (const QString& file : {":/i18n/rollamo_" + code + ".qm"}) {
            auto translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(file)) << file.toStdString();
            QCoreApplication::installTranslator(translator.get());
            translators.push_back(std::move(translator));
        }
    }

    void measureButton(const QPushButton* button) {
        const QStyle* style = button->style();
        // Margin and frame count on both sides: a margin of 4 and a frame of 2 would add 2 * (4 +
        // 2) = 12 pixels to the text.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        const QString text = plain(button->text());
        places.push_back({button->objectName(), text,
                          button->fontMetrics().horizontalAdvance(text) + margins,
                          button->width()});
    }

    // A window 400 pixels wide leaves its caption 400 - 90 = 310.
    void measureCaption(const QWidget* window) {
        places.push_back({window->objectName() + " caption", window->windowTitle(),
                          window->fontMetrics().horizontalAdvance(window->windowTitle()),
                          window->width() - CaptionFrame});
    }

    // Labels in a row, each up to the next one's column.
    void measureRow(const QWidget& dialog, const QStringList& labels, int end) {
        for (int i = 0; i < labels.size(); ++i) {
            const auto* label = dialog.findChild<QLabel*>(labels[i]);
            ASSERT_NE(label, nullptr);
            // A label whose neighbour starts at x = 120 may reach 116 at most; the last one has no
            // neighbour and is held to `end`.
            const int next = i + 1 < labels.size()
                                 ? dialog.findChild<QLabel*>(labels[i + 1])->x() - LabelGap
                                 : end;
            places.push_back({labels[i], label->text(),
                              label->x() + label->fontMetrics().horizontalAdvance(label->text()),
                              next});
        }
    }

    void expectDistinctKeys(const QString& where, const QStringList& texts) {
        std::set<QChar> keys;
        for (const QString& text : texts) {
            const QChar key = accessKey(text);
            if (key.isNull()) continue;
            // insert() reports false in `second` when the key is already in the set. Texts without
            // a key were skipped above, so they can't collide with each other.
            EXPECT_TRUE(keys.insert(key).second)
                << GetParam().toStdString() << ": access key " << QString(key).toStdString()
                << " twice in " << where.toStdString() << " (" << text.toStdString() << ")";
        }
    }

    std::vector<std::unique_ptr<QTranslator>> translators;
    std::vector<Place> places;
};

TEST_P(TranslationFitTest, EveryTextFitsItsPlace) {
    speak(GetParam());
    StartForm();
    ASSERT_NE(form->windowTitle(), QString()) << "the form was built";
    ASSERT_NE(form->findChild<QPushButton*>("Button1")->text(), "Throw Dice") << "translated";

    for (const char* name : {"Button1", "Button2"})
        measureButton(form->findChild<QPushButton*>(name));
    // The bar is measured as a whole: its size hint covers the titles together, so there is no
    // single text to name.
    places.push_back({"menu bar", "", form->menuBar()->sizeHint().width(), form->width()});

    const auto* setup = form->findChild<TNewGameDialog*>();
    for (const char* name : {"OKBtn", "CancelBtn"})
        measureButton(setup->findChild<QPushButton*>(name));
    measureCaption(setup);
    // Each heading up to the next; the last inside the dialog's frame.
    measureRow(*setup, {"Label4", "Label1", "Label2", "Label3"},
               setup->findChild<QWidget*>("Bevel1")->geometry().right());

    auto* statistics = form->findChild<TStatistikDialog*>();
    measureButton(statistics->findChild<QPushButton*>("OKBtn"));
    measureCaption(statistics);
    for (const char* line :
         {"Games won: %1", "Games lost: %1", "Most points to win: %1", "Least points to win: %1",
          "Least points: %1", "Most points lost with: %1", "Least turns to win: %1",
          "Most turns to win: %1"}) {
        // Each line is measured with the font and width of this one edit.
        const auto* edit = statistics->findChild<QLineEdit*>("Edit1");
        // Frame, the edit's own margin of 2 on each side and the cursor.
        const int margins =
            2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 4 + 1;
        for (const QString& value : StatisticValues) {
            // The lookup needs the source with its %1 still in place; the value goes in only
            // afterwards.
            const QString text = QCoreApplication::translate("StatisticsLine", line).arg(value);
            places.push_back({"statistics line", text,
                              edit->fontMetrics().horizontalAdvance(text) + margins,
                              edit->width()});
        }
    }

    auto* about = form->findChild<TInfoDialog*>();
    measureButton(about->findChild<QPushButton*>("OKBtn"));
    measureCaption(about);
    const auto* bevel = about->findChild<QWidget*>("Bevel1");
    for (const char* name : {"Label1", "Label3"}) {
        const auto* label = about->findChild<QLabel*>(name);
        places.push_back({name, label->text(),
                          label->x() + label->fontMetrics().horizontalAdvance(label->text()),
                          bevel->geometry().right() - FrameInset});
    }

    // The two buttons share a row, so each may take half the width of the advice. Their size hints
    // already include the margins, which is why measureButton isn't used here.
    HintBox hint(form.get(), Client());
    for (const char* name : {"HintSolveCancel", "HintSolveStart"})
        places.push_back({name, plain(hint.findChild<QPushButton*>(name)->text()),
                          hint.findChild<QPushButton*>(name)->sizeHint().width(),
                          hint.findChild<QWidget*>("HintAdvice")->width() / 2});

    // Keeps the place with the least room to spare: 50 of 52 replaces 100 of 104, and the first
    // one wins a tie. The pointer into `places` stays valid because nothing is added from here on.
    const Place* tightest = nullptr;
    for (const Place& place : places) {
        EXPECT_LE(place.needed, place.room)
            << GetParam().toStdString() << ": " << place.what.toStdString() << " \""
            << place.text.toStdString() << "\" needs " << place.needed << " of " << place.room;
        if (!tightest || place.room - place.needed < tightest->room - tightest->needed)
            tightest = &place;
    }
    std::cout << GetParam().toStdString() << ": " << places.size()
              << " texts measured; the tightest, " << tightest->what.toStdString() << " \""
              << tightest->text.toStdString() << "\", has " << tightest->room - tightest->needed
              << " px to spare" << std::endl;

    // Access keys: the menu bar, each menu, the hint box.
    QStringList titles;
    // The texts are collected with their '&', which accessKey needs; plain() only makes the menu's
    // name readable in the failure message.
    for (QAction* menu : form->menuBar()->actions()) {
        titles << menu->text();
        QStringList items;
        for (QAction* item : menu->menu()->actions())
            items << item->text();
        expectDistinctKeys(plain(menu->text()), items);
    }
    expectDistinctKeys("the menu bar", titles);
    expectDistinctKeys("the hint box", {hint.findChild<QPushButton*>("HintSolveCancel")->text(),
                                        hint.findChild<QPushButton*>("HintSolveStart")->text()});
}

TEST_P(TranslationFitTest, EveryTextIsDrawnByAnInstalledFont) {
    for (const TsEntry& entry : TsEntriesOf(GetParam()))
        EXPECT_EQ(missingGlyphs(entry.translation, QApplication::font()), 0)
            << GetParam().toStdString() << ": " << entry.context.toStdString() << ": \""
            << entry.translation.toStdString() << "\"";
}

// The code becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores: "pt_BR" works, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFitTest, testing::ValuesIn(Languages),
                         [](const auto& info) { return info.param.toStdString(); });
} // namespace
