// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatisticsLines.h"

#include "Statistics.h"

#include <QCoreApplication>

namespace {
class StatisticsLine {
    Q_DECLARE_TR_FUNCTIONS(StatisticsLine)
};

// In the order of StatisticsValues(); %1 is the value or "---".
constexpr std::array<const char*, 8> Lines{
    QT_TRANSLATE_NOOP("StatisticsLine", "Games won: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Games lost: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Most points to win: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Least points to win: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Least points: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Most points lost with: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Least turns to win: %1"),
    QT_TRANSLATE_NOOP("StatisticsLine", "Most turns to win: %1"),
};
} // namespace

std::array<std::string, 8> StatisticsLines(const Rules& rules) {
    const std::array<std::optional<std::int32_t>, 8> values = StatisticsValues(rules);
    std::array<std::string, 8> lines;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const QString value = values[i] ? QString::number(*values[i]) : QStringLiteral("---");
        lines[i] = StatisticsLine::tr(Lines[i]).arg(value).toStdString();
    }
    return lines;
}
