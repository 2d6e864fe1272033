// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardWords.h"

#include "BoardDescription.h"

#include <QCoreApplication>

namespace {
// Turns the views of dice, slots, turn points and seats into one translated sentence each,
// returned as UTF-8. The description functions ask for a fresh view on every call, pick a whole
// sentence by its flags and then fill in the values; DieName alone works straight from its
// arguments. This class only gives tr() its context, so renaming it would detach the existing
// translations.
class BoardWords {
    Q_DECLARE_TR_FUNCTIONS(BoardWords)
};

std::string dieText(const DieView& view) {
    switch (view.place) {
    case DiePlace::NotThrown:
        return BoardWords::tr("die %1, not thrown").arg(view.number).toStdString();
    case DiePlace::PutAside:
        return BoardWords::tr("die %1 showing %2, put aside")
            .arg(view.number)
            .arg(view.face)
            .toStdString();
    case DiePlace::KeptAside:
        return BoardWords::tr("die %1 showing %2, kept aside")
            .arg(view.number)
            .arg(view.face)
            .toStdString();
    case DiePlace::OnTable:
        break;
    }
    // Dice on the table leave the switch to get here. Both variants are complete sentences, so a
    // translation can put the mark where its grammar wants it.
    return (view.marked ? BoardWords::tr("die %1 showing %2, on the table, marked")
                        : BoardWords::tr("die %1 showing %2, on the table"))
        .arg(view.number)
        .arg(view.face)
        .toStdString();
}
} // namespace

// The die index counts from 0: die 1 with face 5 gives "die 2 showing 5". The views bring their
// numbers ready to show, so nothing is added to those.
std::string DieName(int die, int face) {
    return BoardWords::tr("die %1 showing %2").arg(die + 1).arg(face).toStdString();
}

std::string DieDescription(int die) {
    return dieText(ViewOfDie(die));
}

std::string SlotDescription(int slot) {
    const SlotView view = ViewOfSlot(slot);
    // Face 0 means that no die lies in the slot; view.die is not used then.
    if (view.face == 0) return BoardWords::tr("slot %1, empty").arg(view.number).toStdString();
    return BoardWords::tr("slot %1, die %2 showing %3")
        .arg(view.number)
        .arg(view.die)
        .arg(view.face)
        .toStdString();
}

std::string TurnPointsDescription() {
    const TurnPointsView view = ViewOfTurnPoints();
    return (view.bankable ? BoardWords::tr("turn points %1, enough to bank")
                          : BoardWords::tr("turn points %1, not enough"))
        .arg(view.points)
        .toStdString();
}

std::string SeatDescription(int seat) {
    const SeatView view = ViewOfSeat(seat);
    if (view.empty) return BoardWords::tr("seat %1, empty").arg(view.number).toStdString();
    const QString name = QString::fromStdString(view.name);
    const QString score = QString::number(view.score);
    // One arg call for all, so that a "%2" in a name stays as it is.
    if (!view.failedTurnsLeft) {
        const QString text =
            view.onTurn ? BoardWords::tr("%1, score %2, on turn") : BoardWords::tr("%1, score %2");
        return text.arg(name, score).toStdString();
    }
    const QString text = view.onTurn ? BoardWords::tr("%1, score %2, failed turns left %3, on turn")
                                     : BoardWords::tr("%1, score %2, failed turns left %3");
    return text.arg(name, score, QString::number(*view.failedTurnsLeft)).toStdString();
}
