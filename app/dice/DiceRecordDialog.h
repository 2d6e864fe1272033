// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceFairness.h"

#include <QDialog>

#include <array>

class QLabel;

// Options, Dice Record: how often each face came up in the game in progress
// and in all games since the statistics were last reset, against the sixth
// fair dice show, with a chi-square test in words. Modeless, like the
// statistics; Close hides it.
class DiceRecordDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit DiceRecordDialog(QWidget* parent);

    // Shows the two tallies, the dialog and brings it to the front.
    void ShowRecord(const FaceTally& game, const FaceTally& all);
    // The same figures in place, when the dialog is open.
    void Refresh(const FaceTally& game, const FaceTally& all);

  private:
    struct Column {
        std::array<QLabel*, DieFaces> faces{};
        QLabel* thrown = nullptr;
        QLabel* chiSquare = nullptr;
        QLabel* verdict = nullptr;
    };
    // Its labels' names begin with `name`: GameFace1, AllThrown, ...
    Column addColumn(int column, const QString& name, const QString& title);
    void show(Column& column, const FaceTally& tally);

    class QGridLayout* grid;
    Column gameColumn;
    Column allColumn;
};
