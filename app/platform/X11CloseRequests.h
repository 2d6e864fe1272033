// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

class QWidget;

// Hears every close request that the X window manager sends to one top-level
// window, before Qt looks at it (Qt drops one for a window under a modal box).
// Elsewhere than on X11 it hears nothing.
class X11CloseRequests final : public QAbstractNativeEventFilter {
  public:
    X11CloseRequests(const QWidget& window, std::function<void()> requested);
    ~X11CloseRequests() override;
    X11CloseRequests(const X11CloseRequests&) = delete;
    X11CloseRequests& operator=(const X11CloseRequests&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    const QWidget& window;
    std::function<void()> requested;
    std::uint32_t protocols = 0;
    std::uint32_t deleteWindow = 0;
};
