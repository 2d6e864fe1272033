// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardWords.h"

#include "BoardDescription.h"

#include <QCoreApplication>

namespace {
// Never instantiated: it only lends its name as the translation context for the tr calls below.
// Translations are looked up under that name, so renaming the class loses them until the
// catalogues follow.
class BoardWords {
    Q_DECLARE_TR_FUNCTIONS(BoardWords)
};

// The face is ignored for a die not thrown. OnTable leaves the switch for the last return, which
// also ends the function for the compiler.
std::string dieText(DiePlace place, std::int32_t face) {
    switch (place) {
    case DiePlace::NotThrown:
        return BoardWords::tr("die, not thrown").toStdString();
    case DiePlace::PutAside:
        return BoardWords::tr("die showing %1, put aside").arg(face).toStdString();
    case DiePlace::KeptAside:
        return BoardWords::tr("die showing %1, kept aside").arg(face).toStdString();
    case DiePlace::OnTable:
        break;
    }
    return BoardWords::tr("die showing %1, on the table").arg(face).toStdString();
}
} // namespace

std::string DieDescription(int die) {
    const DieView view = ViewOfDie(die);
    // Tested before the place: a marked die is worded as on the table whatever view.place holds.
    if (view.marked)
        return BoardWords::tr("die showing %1, on the table, marked").arg(view.face).toStdString();
    return dieText(view.place, view.face);
}

std::string SlotDescription(int slot) {
    const SlotView view = ViewOfSlot(slot);
    if (view.face == 0) return BoardWords::tr("slot %1, empty").arg(view.number).toStdString();
    // Chaining arg works here because both values are numbers: the digits put in for %1 can't form
    // a new place marker.
    return BoardWords::tr("slot %1, die showing %2").arg(view.number).arg(view.face).toStdString();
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
    // An empty seat returns here, before its name, score or turns are read.
    if (view.empty) return BoardWords::tr("seat %1, empty").arg(view.number).toStdString();
    const QString text = view.onTurn ? BoardWords::tr("%1, score %2, failed turns left %3, on turn")
                                     : BoardWords::tr("%1, score %2, failed turns left %3");
    // One arg call for all three, so that a "%2" in a name stays as it is.
    return text
        .arg(QString::fromStdString(view.name), QString::number(view.score),
             QString::number(view.failedTurnsLeft))
        .toStdString();
}
