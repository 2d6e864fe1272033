// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Where the build embeds the compiled translations.
const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString ProgramCatalogue = QStringLiteral("rollamo_");
const QString QtCatalogue = QStringLiteral("qtbase_");

bool shipped(const QString& code) {
    return QFile::exists(TranslationsFolder + '/' + ProgramCatalogue + code + ".qm");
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
        // "pt_BR" as it stands, "de_AT" as "de".
        if (shipped(code)) return code;
        const QString language = code.section('_', 0, 0);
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
