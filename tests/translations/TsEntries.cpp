// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TsEntries.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

std::vector<TsEntry> TsEntriesOf(const QString& code) {
    QFile file(QStringLiteral(ROLLAMO_TRANSLATIONS_DIR "/rollamo_%1.ts").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsEntry> entries;
    QString context;
    bool counts = false;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) context = xml.readElementText();
        if (name == QLatin1String("message"))
            counts = xml.attributes().value("numerus") == QLatin1String("yes");
        if (name == QLatin1String("source"))
            entries.push_back({context, xml.readElementText(), {}, counts});
        const bool first = !entries.empty() && entries.back().translation.isEmpty();
        if (first && name == QLatin1String(counts ? "numerusform" : "translation"))
            entries.back().translation = xml.readElementText();
    }
    return entries;
}
