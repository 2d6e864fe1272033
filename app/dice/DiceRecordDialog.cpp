// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceRecordDialog.h"

#include "Translations.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int TitleRow = 0;
constexpr int FirstFaceRow = 1;
constexpr int ThrownRow = FirstFaceRow + DieFaces;
constexpr int ChiSquareRow = ThrownRow + 1;
constexpr int VerdictRow = ChiSquareRow + 1;
constexpr int VerdictWidth = 190;
// Below this p-value, in per cent, the share is too small to give in whole per cent.
constexpr double FewestPerCentShown = 1;

QLabel* label(QWidget* parent, Qt::Alignment alignment = Qt::AlignRight) {
    auto* shown = new QLabel(parent);
    shown->setAlignment(alignment | Qt::AlignVCenter);
    return shown;
}
} // namespace

DiceRecordDialog::DiceRecordDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("DiceRecordDialog");
    setWindowTitle(tr("Dice Record"));
    grid = new QGridLayout;
    for (int face = 0; face < DieFaces; ++face) {
        QLabel* name = label(this, Qt::AlignLeft);
        name->setText(tr("Face %1").arg(face + 1));
        grid->addWidget(name, FirstFaceRow + face, 0);
    }
    const std::array<std::pair<int, const char*>, 2> rowNames{
        {{ThrownRow, QT_TR_NOOP("Dice thrown")}, {ChiSquareRow, QT_TR_NOOP("Chi-square")}}};
    for (const auto& [row, text] : rowNames) {
        QLabel* name = label(this, Qt::AlignLeft);
        name->setText(tr(text));
        grid->addWidget(name, row, 0);
    }
    gameColumn = addColumn(1, "Game", tr("This game"));
    allColumn = addColumn(2, "All", tr("Since the last reset"));
    auto* expected = new QLabel(tr("Fair dice show each face in a sixth of all throws, %1 %.")
                                    .arg(DecimalText(100.0 / DieFaces, 1)),
                                this);
    expected->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName("DiceRecordClose");
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(expected);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

DiceRecordDialog::Column DiceRecordDialog::addColumn(int column, const QString& name,
                                                     const QString& title) {
    Column shown;
    QLabel* heading = label(this);
    heading->setText(title);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, TitleRow, column);
    for (int face = 0; face < DieFaces; ++face) {
        shown.faces[face] = label(this);
        shown.faces[face]->setObjectName(name + "Face" + QString::number(face + 1));
        grid->addWidget(shown.faces[face], FirstFaceRow + face, column);
    }
    shown.thrown = label(this);
    shown.thrown->setObjectName(name + "Thrown");
    grid->addWidget(shown.thrown, ThrownRow, column);
    shown.chiSquare = label(this);
    shown.chiSquare->setObjectName(name + "ChiSquare");
    grid->addWidget(shown.chiSquare, ChiSquareRow, column);
    shown.verdict = label(this, Qt::AlignLeft);
    shown.verdict->setObjectName(name + "Verdict");
    shown.verdict->setWordWrap(true);
    shown.verdict->setFixedWidth(VerdictWidth);
    grid->addWidget(shown.verdict, VerdictRow, column, Qt::AlignTop);
    return shown;
}

void DiceRecordDialog::show(Column& column, const FaceTally& tally) {
    const std::uint64_t thrown = ThrownDice(tally);
    column.thrown->setText(QString::number(thrown));
    for (int face = 0; face < DieFaces; ++face) {
        const double share = thrown == 0 ? 0 : 100.0 * tally[face] / thrown;
        column.faces[face]->setText(
            tr("%1 (%2 %)").arg(QString::number(tally[face]), DecimalText(share, 1)));
    }
    if (thrown == 0) {
        column.chiSquare->setText(QStringLiteral("---"));
        column.verdict->setText(tr("No dice thrown yet."));
        return;
    }
    const Fairness fairness = FairnessOf(tally);
    column.chiSquare->setText(DecimalText(fairness.chiSquare, 2));
    const double perCent = 100 * fairness.pValue;
    column.verdict->setText(perCent < FewestPerCentShown
                                ? tr("Fair dice are this uneven in fewer than 1 % of such counts.")
                                : tr("As even as fair dice are in %1 % of such counts.")
                                      .arg(static_cast<int>(std::lround(perCent))));
}

void DiceRecordDialog::Refresh(const FaceTally& game, const FaceTally& all) {
    show(gameColumn, game);
    show(allColumn, all);
}

void DiceRecordDialog::ShowRecord(const FaceTally& game, const FaceTally& all) {
    Refresh(game, all);
    QDialog::show();
    raise();
    activateWindow();
}
