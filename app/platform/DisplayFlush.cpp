#include "DisplayFlush.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

void FlushDisplay() {
    // Other platforms may offer the X11 interface without a connection.
    if (QGuiApplication::platformName() != "xcb") return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr) xcb_flush(connection);
}
