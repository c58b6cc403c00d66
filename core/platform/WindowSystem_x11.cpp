#include "WindowSystem.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace WindowSystem {

void Flush()
{
    // Qt writes its X requests out only when the event loop goes idle.
    if (auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        xcb_flush(x11->connection());
}

} // namespace WindowSystem
