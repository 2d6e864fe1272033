#include "DisplayFlush.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

void FlushDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr) xcb_flush(x11->connection());
}
