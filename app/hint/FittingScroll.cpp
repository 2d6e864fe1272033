// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittingScroll.h"

#include <QEvent>

FittingScroll::FittingScroll(QWidget* parent) : QScrollArea(parent) {}

QSize FittingScroll::sizeHint() const {
    return fitted ? *fitted : widget()->sizeHint();
}

// Even below the height of a scroll bar's arrows: a line of text is worth more.
QSize FittingScroll::minimumSizeHint() const {
    return sizeHint();
}

void FittingScroll::Fit(std::optional<QSize> size) {
    if (size == fitted) return;
    fitted = size;
    updateGeometry();
}

// The contents grown or shrunk, the box takes their size.
bool FittingScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
