// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {
// Where the build embeds the compiled translations.
const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString ProgramCatalogue = QStringLiteral("rollamo_");
const QString QtCatalogue = QStringLiteral("qtbase_");

// Qt's own texts on the buttons of the program's message boxes. Qt's catalogue
// is installed after the program's and so asked first; these serve the
// languages for which Debian ships no Qt catalogue.
[[maybe_unused]] const char* const QtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

// The scripts that the fonts every installation has do not draw.
const QHash<QString, QFontDatabase::WritingSystem> FontDependentScripts{
    {QStringLiteral("zh_CN"), QFontDatabase::SimplifiedChinese},
    {QStringLiteral("zh_TW"), QFontDatabase::TraditionalChinese},
    {QStringLiteral("ja"), QFontDatabase::Japanese},
    {QStringLiteral("ko"), QFontDatabase::Korean},
};

// A language that no installed font can draw would show boxes in place of
// its letters: it is passed over as if it were not shipped.
bool drawable(const QString& code) {
    const auto script = FontDependentScripts.find(code);
    return script == FontDependentScripts.end() || !QFontDatabase::families(*script).isEmpty();
}

bool shipped(const QString& code) {
    return QFile::exists(TranslationsFolder + '/' + ProgramCatalogue + code + ".qm") &&
           drawable(code);
}

// Chinese is shipped in two scripts: Traditional where the desktop names it
// or a region that writes it ("zh_HK", "zh_Hant_TW"), Simplified otherwise.
QString chinese(const QString& code) {
    static const QStringList traditional{"Hant", "TW", "HK", "MO"};
    const QStringList parts = code.split('_').mid(1);
    const bool isTraditional =
        std::ranges::any_of(parts, [](const QString& part) { return traditional.contains(part); });
    return isTraditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}

// English is the program's own text: a desktop that prefers it gets no
// translation, even when it names other languages after it.
bool english(const QString& code) {
    return code == QLatin1String("C") || code == QLatin1String("POSIX") ||
           code.startsWith(QLatin1String("en"));
}

void install(const QString& catalogue, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(catalogue, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QString ShippedLanguage() {
    for (QString code : QLocale::system().uiLanguages()) {
        code.replace('-', '_');
        if (english(code)) return {};
        // "pt_BR" as it stands, "de_AT" as "de", "zh_SG" as "zh_CN".
        if (shipped(code)) return code;
        QString language = code.section('_', 0, 0);
        if (language == QLatin1String("zh")) language = chinese(code);
        if (shipped(language)) return language;
    }
    return {};
}

void InstallTranslations() {
    const QString code = ShippedLanguage();
    if (code.isEmpty()) return;
    install(ProgramCatalogue + code, TranslationsFolder);
    install(QtCatalogue + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString DecimalText(double value, int decimals) {
    const QString code = ShippedLanguage();
    if (code.isEmpty()) return QString::asprintf("%.*f", decimals, value);
    QLocale locale(code);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}
