// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardAccessible.h"

#include "BoardAccess.h"
#include "BoardPainting.h"
#include "BoardWords.h"
#include "PointerInput.h"
#include "TableGeometry.h"
#include "WindowCommands.h"

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QPointer>

#include <optional>

namespace {
constexpr int FirstSlotItem = DiceCount;
constexpr int TurnPointsItem = FirstSlotItem + SlotCount;
constexpr int FirstSeatItem = TurnPointsItem + 1;

// A die's second action, as Enter or a double click on it.
const char* const PutAsideName = QT_TRANSLATE_NOOP("BoardAccessible", "Put aside");
const QString PutAsideAction = QString::fromLatin1(PutAsideName);

QRect toQRect(const PixelRect& area) {
    return QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom));
}

// Where the item is drawn: a die in a slot is drawn there, any other at its
// table place; a seat has its column of the score board.
QRect boardArea(int item) {
    if (item < FirstSlotItem) {
        for (int slot = 0; slot < SlotCount; ++slot)
            if (Game.AsideSlots[slot] == item) return toQRect(SlotInner(slot));
        return toQRect(DieSquare(Game.DieX[item], Game.DieY[item]));
    }
    if (item < TurnPointsItem) return toQRect(SlotFrame(item - FirstSlotItem));
    if (item == TurnPointsItem) return toQRect(TurnPointsArea);
    const int column = ScoreColumn(item - FirstSeatItem);
    const QRect seat(QPoint(column - ScoreColumnPitch / 2, ScoreBoardArea.top),
                     QPoint(column + ScoreColumnPitch / 2 - 1, ScoreBoardArea.bottom));
    return seat & toQRect(ScoreBoardArea);
}

std::string describe(int item) {
    if (item < FirstSlotItem) return DieDescription(item);
    if (item < TurnPointsItem) return SlotDescription(item - FirstSlotItem);
    if (item == TurnPointsItem) return TurnPointsDescription();
    return SeatDescription(item - FirstSeatItem);
}

int itemOf(const FocusTarget& target) {
    return target.kind == FocusTarget::Kind::Die ? target.index : FirstSlotItem + target.index;
}

WindowCommands* commandsOf(QWidget* board) {
    auto* access = board ? board->findChild<BoardAccess*>() : nullptr;
    return access ? &access->Commands() : nullptr;
}

std::optional<int> focusedItem(QWidget* board) {
    WindowCommands* commands = commandsOf(board);
    const std::optional<FocusTarget> focused = commands ? commands->Focused() : std::nullopt;
    if (!focused) return std::nullopt;
    return itemOf(*focused);
}

// Whether a die or slot takes a click now: a die only while it lies on the
// table after a throw.
bool takesClicks(int item) {
    if (item >= TurnPointsItem) return false;
    return item >= FirstSlotItem || (Game.DieState[item] == OnTable && Game.MustThrow == 0);
}

// One die, slot, the turn points or one seat. It has no object of its own;
// everything is read from the game when asked. Dice and slots are pressed as
// they are clicked, for the tools that act for a player through the
// accessibility bus.
class BoardItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    BoardItemAccessible(QWidget* board, int item) : board(board), item(item) {}

    bool isValid() const override { return !board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board ? board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromStdString(describe(item)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!board) return {};
        const QRect area = boardArea(item);
        return QRect(board->mapToGlobal(area.topLeft()), area.size());
    }

    // Dice and slots are pressed like buttons, by the mouse or the keys.
    QAccessible::Role role() const override {
        return item < TurnPointsItem ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (item < TurnPointsItem) {
            const bool die = item < FirstSlotItem;
            state.focusable = takesClicks(item);
            state.focused = focusedItem(board) == item;
            // A click marks a die on the table and takes the mark off again.
            state.checkable = die && state.focusable;
            state.checked = state.checkable && Game.SelectedDie == item;
        }
        // A die neither on the table nor in a slot is not drawn; no game: no
        // turn points box; an empty seat is not on the score board.
        if (item < FirstSlotItem) state.invisible = !DieDrawn(item);
        if (item == TurnPointsItem) state.invisible = Game.GameRunning == 0;
        if (item >= FirstSeatItem)
            state.invisible = Game.PlayerKind[item - FirstSeatItem] == NoPlayer;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && item < TurnPointsItem
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    QStringList actionNames() const override {
        if (!takesClicks(item)) return {};
        if (item >= FirstSlotItem) return {pressAction()};
        return {pressAction(), PutAsideAction};
    }

    // Refused while a computer seat pauses, as the buttons' presses are.
    void doAction(const QString& action) override {
        WindowCommands* commands = commandsOf(board);
        if (!commands || !commands->TakesCommands() || !actionNames().contains(action)) return;
        if (item >= FirstSlotItem)
            ClickSlot(item - FirstSlotItem);
        else if (action == pressAction())
            ClickTableDie(item);
        else
            PutDieAside(item);
    }

    QString localizedActionName(const QString& action) const override {
        if (action == PutAsideAction)
            return QCoreApplication::translate("BoardAccessible", PutAsideName);
        return QAccessibleActionInterface::localizedActionName(action);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QWidget> board;
    int item;
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ClientArea") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

BoardAccessible::BoardAccessible(QWidget* board) : QAccessibleWidget(board) {}

BoardAccessible::~BoardAccessible() {
    for (const QAccessible::Id id : items)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

// The buttons are the board's only child widgets that a screen reader is told of; the
// rest (such as a hint's rings round the dice) only draw over the board.
QList<QAbstractButton*> BoardAccessible::buttons() const {
    return widget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
}

int BoardAccessible::childCount() const {
    return ItemCount + static_cast<int>(buttons().size());
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0) return nullptr;
    if (index >= ItemCount) {
        const QList<QAbstractButton*> shown = buttons();
        return index - ItemCount < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index - ItemCount])
                   : nullptr;
    }
    QAccessible::Id& id = items[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new BoardItemAccessible(widget(), index));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < ItemCount; ++index)
        if (items[static_cast<std::size_t>(index)] != 0 &&
            QAccessible::accessibleInterface(items[static_cast<std::size_t>(index)]) == child)
            return index;
    const int button = child ? static_cast<int>(buttons().indexOf(child->object())) : -1;
    return button < 0 ? -1 : ItemCount + button;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    for (int index = 0; index < ItemCount; ++index) {
        QAccessibleInterface* item = child(index);
        if (!item->state().invisible && item->rect().contains(x, y)) return item;
    }
    for (QAbstractButton* button : buttons()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(button);
        if (button->isVisible() && item && item->rect().contains(x, y)) return item;
    }
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    const std::optional<int> item = focusedItem(widget());
    return item ? child(*item) : QAccessibleWidget::focusChild();
}

QString BoardAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QCoreApplication::translate("BoardAccessible", "board")
                                  : QAccessibleWidget::text(t);
}

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}
