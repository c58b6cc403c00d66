#include "WindowSystem.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace WindowSystem {

void Flush()
{
    // Qt writes its X requests out only when the event loop goes idle.
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
}

} // namespace WindowSystem
