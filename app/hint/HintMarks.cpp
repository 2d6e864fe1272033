// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMarks.h"

#include "TableGeometry.h"

#include <QPainter>
#include <QWidget>

namespace {
// Gold stands out from the white face, the green table and the inverted
// face of the selected die alike.
const QColor MarkColour(255, 200, 0);
constexpr int MarkWidth = 4;
constexpr int MarkCornerRadius = 7;
// The button's ring lies just outside the button.
constexpr int ButtonMarkMargin = MarkWidth + 1;

class Ring final : public QWidget {
  public:
    explicit Ring(QWidget* board) : QWidget(board) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(MarkColour, MarkWidth));
        const qreal inset = MarkWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                MarkCornerRadius, MarkCornerRadius);
    }
};

// Where die i is drawn now: in the slot that holds it, or at its table place.
QPoint dieCorner(int die) {
    if (Game.DieState[die] == PutAside)
        for (int slot = 0; slot < SlotCount; ++slot)
            if (Game.AsideSlots[slot] == die) return {SlotInner(slot).left, SlotInner(slot).top};
    return {Game.DieX[die], Game.DieY[die]};
}
} // namespace

HintMarks::HintMarks(QWidget* board) : QObject(board) {
    for (QWidget*& mark : dieMarks) {
        mark = new Ring(board);
        mark->resize(DieSize, DieSize);
    }
    buttonMark = new Ring(board);
}

void HintMarks::Show(std::bitset<DiceCount> dice, const QWidget& button) {
    for (int die = 0; die < DiceCount; ++die) {
        QWidget* mark = dieMarks[die];
        mark->move(dieCorner(die));
        mark->setVisible(dice.test(die));
        mark->raise();
    }
    const int margin = ButtonMarkMargin;
    buttonMark->setGeometry(button.geometry().adjusted(-margin, -margin, margin, margin));
    buttonMark->show();
    buttonMark->raise();
    markedButton = &button;
}

void HintMarks::Hide() {
    for (QWidget* mark : dieMarks)
        mark->hide();
    buttonMark->hide();
    markedButton = nullptr;
}

std::bitset<DiceCount> HintMarks::MarkedDice() const {
    std::bitset<DiceCount> marked;
    for (int die = 0; die < DiceCount; ++die)
        marked.set(die, !dieMarks[die]->isHidden());
    return marked;
}

const QWidget* HintMarks::MarkedButton() const {
    return markedButton;
}
