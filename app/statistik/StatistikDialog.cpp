// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatistikDialog.h"

#include "ScreenPlace.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

constexpr QSize ClientSize{319, 329};
constexpr QRect BevelRect{8, 8, 297, 273};
constexpr int EditLeft = 16;
constexpr int FirstEditTop = 24;
constexpr int EditSpacing = 32;
constexpr QSize EditSize{273, 21};
constexpr QRect OKBtnRect{116, 296, 75, 25};

const char* const OwnRulesTitle = QT_TRANSLATE_NOOP("TStatistikDialog", "Single Player Statistics");
const char* const HouseRulesTitle =
    QT_TRANSLATE_NOOP("TStatistikDialog", "Single Player Statistics - house rules");

QLineEdit* MakeEdit(QWidget* parent, int index) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(index + 1));
    edit->setReadOnly(true);
    edit->setGeometry(QRect(QPoint(EditLeft, FirstEditTop + EditSpacing * index), EditSize));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    edit->setPalette(palette);
    return edit;
}

} // namespace

TStatistikDialog::TStatistikDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr(OwnRulesTitle));
    setFixedSize(ClientSize);
    setModal(false);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(BevelRect);

    // Made first, so that it also comes first in the tab order.
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(OKBtnRect);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TStatistikDialog::OKBtnClick);

    QWidget* previous = OKBtn;
    for (int i = 0; i < static_cast<int>(Edits.size()); ++i) {
        Edits[i] = MakeEdit(this, i);
        setTabOrder(previous, Edits[i]);
        previous = Edits[i];
    }
}

void TStatistikDialog::ShowLines(const std::array<std::string, 8>& lines, const Rules& rules) {
    setWindowTitle(tr(rules == DefaultRules ? OwnRulesTitle : HouseRulesTitle));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Edits[i]->setText(QString::fromStdString(lines[i]));
    }
    if (isHidden()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, ClientSize,
                                        screen()->geometry()));
        MoveOnScreen(*this, pos(), parentWidget());
        show();
    }
    // A minimised dialog would stay out of sight.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TStatistikDialog::OKBtnClick() {
    hide();
}
