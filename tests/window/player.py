# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A video player as a browser is one: it gives no input and only asks the freedesktop ScreenSaver
# to keep the screen awake, for as long as it runs. Prints "playing" once the call is answered.
import signal
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
saver = bus.get_object("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver")
cookie = saver.Inhibit("Test Player", "Playing a video", dbus_interface="org.freedesktop.ScreenSaver")
print("playing", int(cookie), flush=True)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
sys.exit(0)
