// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewGameDialog.h"

#include "ScreenPlace.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QString>

namespace {
constexpr QSize ClientSize{355, 235};
constexpr QRect BevelArea{8, 8, 337, 169};
constexpr int LabelHeight = 13;

struct Heading {
    const char* name;
    const char* text;
    QPoint place;
};
constexpr std::array<Heading, 4> Headings{{
    {"Label4", QT_TRANSLATE_NOOP("TNewGameDialog", "Name"), {24, 16}},
    {"Label1", QT_TRANSLATE_NOOP("TNewGameDialog", "Human"), {160, 16}},
    {"Label2", QT_TRANSLATE_NOOP("TNewGameDialog", "CPU"), {224, 16}},
    {"Label3", QT_TRANSLATE_NOOP("TNewGameDialog", "None"), {280, 16}},
}};

// Seat rows are RowPitch apart, starting at the first seat's y.
constexpr int RowPitch = 32;
constexpr int EditLeft = 24;
constexpr int FirstEditTop = 40;
constexpr QSize EditSize{121, 21};
constexpr int GroupLeft = 160;
constexpr int FirstGroupTop = 32;
constexpr QSize GroupSize{161, 33};
// Inside the frame, in SeatKind order: Human, CPU, None.
constexpr std::array<int, 3> RadioLefts{8, 72, 128};
constexpr int RadioTop = 8;
constexpr QSize RadioSize{17, 17};

constexpr QRect OKBtnArea{95, 196, 75, 25};
constexpr QRect CancelBtnArea{183, 196, 75, 25};
constexpr int OKResult = 1;
constexpr int CancelResult = 2;

QString numbered(const char* stem, int number) {
    return stem + QString::number(number);
}

// The heading over the name fields, then those over the radio buttons, in
// SeatKind order.
constexpr int NameHeading = 0;
constexpr int FirstKindHeading = 1;

// The layout says what each control is only to the eye; a screen reader
// hears "Seat 2 name" or "Seat 2: CPU", seats counted from 1 as on the board.
int seatNumber(int seat) {
    return seat + 1;
}
} // namespace

TNewGameDialog::TNewGameDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName("NewGameDialog");
    setWindowTitle(tr("New Game Setup"));
    setFixedSize(ClientSize);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setGeometry(BevelArea);
    bevel->hide();

    std::array<QLabel*, Headings.size()> headings{};
    for (std::size_t column = 0; column < Headings.size(); ++column) {
        const Heading& heading = Headings[column];
        auto* label = new QLabel(tr(heading.text), this);
        label->setObjectName(heading.name);
        label->setGeometry(QRect(heading.place, QSize(label->sizeHint().width(), LabelHeight)));
        headings[column] = label;
    }

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(OKBtnArea);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TNewGameDialog::OKBtnClick);

    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(CancelBtnArea);
    connect(CancelBtn, &QPushButton::clicked, this, &TNewGameDialog::CancelBtnClick);

    for (int seat = 0; seat < SeatCount; ++seat) {
        const int rowOffset = RowPitch * seat;
        Edits[seat] = new QLineEdit(this);
        Edits[seat]->setObjectName(numbered("Edit", seat + 1));
        Edits[seat]->setGeometry(QRect({EditLeft, FirstEditTop + rowOffset}, EditSize));
        Edits[seat]->setAccessibleName(tr("Seat %1 name").arg(seatNumber(seat)));

        auto* group = new QGroupBox(this);
        group->setObjectName(numbered("GroupBox", seat + 1));
        group->setGeometry(QRect({GroupLeft, FirstGroupTop + rowOffset}, GroupSize));
        group->setAccessibleName(tr("Seat %1 kind").arg(seatNumber(seat)));
        for (int kind = 0; kind < KindCount; ++kind) {
            // Buttons of one frame exclude each other, as they share a parent.
            auto* button = new QRadioButton(group);
            button->setObjectName(numbered("RadioButton", KindCount * seat + kind + 1));
            button->setAccessibleName(tr("Seat %1: %2")
                                          .arg(seatNumber(seat))
                                          .arg(tr(Headings[FirstKindHeading + kind].text)));
            button->setGeometry(QRect({RadioLefts[kind], RadioTop}, RadioSize));
            // Tab stops at the chosen kind of each seat; the arrow keys move within the seat.
            button->setFocusPolicy(Qt::ClickFocus);
            connect(button, &QRadioButton::toggled, button, [button](bool checked) {
                button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            });
            RadioButtons[seat][kind] = button;
        }
    }

    // A label names one control only: each kind's heading names the button of
    // the first seat below it, which the reader finds as labelled by it. Not
    // the name heading: a reader would call seat 1's field by it, "Name",
    // where the others are "Seat 2 name" and so on.
    for (int kind = 0; kind < KindCount; ++kind)
        headings[FirstKindHeading + kind]->setBuddy(RadioButtons[0][kind]);

    QWidget* previous = OKBtn;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(CancelBtn);
    for (QLineEdit* edit : Edits)
        chain(edit);
    for (const auto& buttons : RadioButtons)
        for (QRadioButton* button : buttons)
            chain(button);

    Edits[0]->setFocus();
    FormCreate();
}

void TNewGameDialog::FormCreate() {
    ChooseKind(0, Human);
    ChooseKind(1, Computer);
    ChooseKind(2, NoPlayer);
    ChooseKind(3, NoPlayer);
}

void TNewGameDialog::OKBtnClick() {
    OKPressed = 1;
    done(OKResult);
}

void TNewGameDialog::CancelBtnClick() {
    OKPressed = 0;
    done(CancelResult);
}

void TNewGameDialog::reject() {
    CancelBtnClick();
}

void TNewGameDialog::ShowModal() {
    // The frame is known only once the dialog has been shown; until then the
    // client area is centred.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    MoveOnScreen(*this, frame.topLeft(), parentWidget());
    exec();
}

SeatKind TNewGameDialog::ChosenKind(int seat) const {
    if (RadioButtons[seat][Human]->isChecked()) return Human;
    if (RadioButtons[seat][Computer]->isChecked()) return Computer;
    return NoPlayer;
}

void TNewGameDialog::ChooseKind(int seat, SeatKind kind) {
    RadioButtons[seat][kind]->setChecked(true);
}
