// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class FittingScroll;
class QProgressBar;
class QPushButton;
class SpokenAdvice;
class SpokenNotice;

// The hint's small modeless box, a window of its own beside the game so it
// never covers the dice. It shows the advice for the position on the board
// and, while the strategy table is being computed, its progress with a
// Cancel button.
//
// F6 and Shift+F6 take the keyboard over to the box and back, as between the
// panes of a window. In the box Return presses the focused button, Alt and the
// underlined letter a button, and Escape presses Cancel, or without one goes
// back to the game.
class HintBox final : public QWidget {
    Q_OBJECT

  public:
    // board is the game window's client area, with the dice on it.
    HintBox(QWidget* game, const QWidget& board);

    // Shows the advice and brings the box to the front; a screen reader
    // speaks it in the words of `spoken`.
    void ShowAdvice(const QString& advice, const QString& spoken);
    // The advice no longer fits the board; the box stays where it is.
    void ClearAdvice();

    // A percentage from 0 to 100, shown with the Cancel button, and why the table
    // is computed when that is worth saying.
    void ShowSolveProgress(int percent, const QString& why = {});
    // With the computation over: what became of it, or nothing, and whether
    // to offer computing the table again.
    void EndSolveProgress(const QString& outcome, bool offerCompute);

  signals:
    void cancelRequested();
    void computeRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showBeside();
    // Gives the keyboard to the box, when it is shown, or back to the game.
    void switchWindow();
    void escape();
    void placeClear();
    int leastHeight() const;
    // Lays the box out to a client size, or to its contents' size.
    void fitTo(std::optional<QSize> client);

    FittingScroll* scroll = nullptr;
    QMargins windowMargins;
    SpokenAdvice* advice = nullptr;
    QLabel* solveState = nullptr;
    QProgressBar* progress = nullptr;
    // Says how far the computation has got, in steps.
    SpokenNotice* progressNotice = nullptr;
    int spokenStep = -1;
    QPushButton* cancel = nullptr;
    QPushButton* compute = nullptr;
    const QWidget& board;
    // Where the program last put the box; none before its first showing.
    std::optional<QPoint> placedAt;
    // While the box is laid out to fit the place it is being given.
    bool placing = false;
};
