// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// The top-left corner nearest to `wanted` at which a window frame of that size
// lies within `area`: `wanted` itself wherever the frame fits there. A frame
// larger than the area keeps its top-left corner on it.
QPoint PlaceWithin(QSize frame, QPoint wanted, QRect area);

// A top-level window with its frame, where it may reach on the screen: above
// a pixel ratio of 1 a pixel more each side than Qt's rounded frame.
QRect FrameGeometry(const QWidget& window);

// The size of a top-level window with its frame. Until the window manager has
// framed it, that is a guess: its size with the frame of `framed`, a window
// already shown, or with none.
QSize FrameSize(const QWidget& window, const QWidget* framed = nullptr);

// Moves a top-level window to where `place` puts a frame of its size; once the
// window manager has framed it, again if its real frame asks for another place.
void PlaceWindow(QWidget& window, std::function<QPoint(QSize frame)> place,
                 const QWidget* framed = nullptr);

// Moves a top-level window to `wanted`, or just far enough from it that the
// whole window lies on the available area of its screen; once framed, just
// far enough from where it is then.
void MoveOnScreen(QWidget& window, QPoint wanted, const QWidget* framed = nullptr);
