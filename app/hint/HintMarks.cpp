// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMarks.h"

#include "BoardDeviceGrid.h"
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

// Where die i is drawn now: in the slot that holds it, or at its table place.
QPoint dieCorner(int die) {
    if (Game.DieState[die] == PutAside)
        for (int slot = 0; slot < SlotCount; ++slot)
            if (Game.AsideSlots[slot] == die) return {SlotInner(slot).left, SlotInner(slot).top};
    return {Game.DieX[die], Game.DieY[die]};
}
// Room round a ring for the device pixels its square may take beyond its
// exact place.
constexpr int RingRoom = 1;
} // namespace

// A gold ring round a die or a button, on the device pixels the board gives them.
class HintRing final : public QWidget {
  public:
    explicit HintRing(QWidget* board) : QWidget(board) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Rings the board's pixels in the square, as the board draws them.
    void Surround(const QRect& square) {
        boardSquare = square;
        setGeometry(square.adjusted(-RingRoom, -RingRoom, RingRoom, RingRoom));
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(MarkColour, MarkWidth));
        const qreal ratio = devicePixelRatioF();
        const QRect device = BoardDeviceGrid(ratio).DeviceRect(boardSquare);
        const qreal inset = MarkWidth / 2.0;
        painter.drawRoundedRect(
            LogicalRect(device, ratio).translated(-pos()).adjusted(inset, inset, -inset, -inset),
            MarkCornerRadius, MarkCornerRadius);
    }

  private:
    QRect boardSquare;
};

HintMarks::HintMarks(QWidget* board) : QObject(board) {
    for (HintRing*& mark : dieMarks)
        mark = new HintRing(board);
    buttonMark = new HintRing(board);
}

void HintMarks::Show(std::bitset<DiceCount> dice, const QWidget& button) {
    for (int die = 0; die < DiceCount; ++die) {
        HintRing* mark = dieMarks[die];
        mark->Surround(QRect(dieCorner(die), QSize(DieSize, DieSize)));
        mark->setVisible(dice.test(die));
        mark->raise();
    }
    const int margin = ButtonMarkMargin;
    buttonMark->Surround(button.geometry().adjusted(-margin, -margin, margin, margin));
    buttonMark->show();
    buttonMark->raise();
    markedButton = &button;
}

void HintMarks::Hide() {
    for (HintRing* mark : dieMarks)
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
