// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InfoDialog.h"

#include "ScreenPlace.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// The OK button is centred by these numbers: 119 pixels to its left, 75 wide, and 313 - 194 = 119
// to its right. Changing the client width means moving the button and the bevel too.
constexpr QSize ClientSize{313, 214};
constexpr QRect BevelArea{8, 8, 297, 161};
constexpr QPoint TitlePlace{76, 24};
constexpr QPoint NoticePlace{68, 120};
constexpr int LabelHeight = 13;
constexpr QRect OKBtnArea{119, 180, 75, 25};

// The width comes from the text, so a longer translation grows to the right from a fixed left
// edge.
void placeLabel(QLabel* label, QPoint place) {
    label->setGeometry(QRect(place, QSize(label->sizeHint().width(), LabelHeight)));
}
} // namespace

TInfoDialog::TInfoDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName("InfoDialog");
    setWindowTitle(tr("Information"));
    setFixedSize(ClientSize);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(BevelArea);

    auto* title = new QLabel("Rollamo Win95 Edition V1.03", this);
    title->setObjectName("Label1");
    placeLabel(title, TitlePlace);

    auto* notice = new QLabel(tr("Licence: GNU GPL version 3 or later"), this);
    notice->setObjectName("Label3");
    placeLabel(notice, NoticePlace);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OKBtn");
    ok->setGeometry(OKBtnArea);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TInfoDialog::OKBtnClick);
}

void TInfoDialog::ShowInFront() {
    if (!placed) {
        // Subtracting the box's own centre turns the screen's centre into a top-left corner: on a
        // 1920x1080 area at the origin, (959, 539) - (156, 106) = (803, 433).
        MoveOnScreen(*this, screen()->availableGeometry().center() - rect().center(),
                     parentWidget());
        placed = true;
    }
    // A minimised box would stay out of sight.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // On a box that is already visible show() changes nothing, so raising and activating are
    // separate steps.
    show();
    raise();
    activateWindow();
}

void TInfoDialog::OKBtnClick() {
    // Hidden, not destroyed, so its position lasts until the next ShowInFront.
    hide();
}
