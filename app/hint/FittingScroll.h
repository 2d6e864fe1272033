// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

#include <optional>

// A scroll area as large as its contents, or of a size it is fitted to.
class FittingScroll final : public QScrollArea {
  public:
    explicit FittingScroll(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A size of its own, or none to take the contents' size again.
    void Fit(std::optional<QSize> size);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<QSize> fitted;
};
