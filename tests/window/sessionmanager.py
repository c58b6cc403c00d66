# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A session manager of the tests' own on the session bus, as GNOME's, MATE's and Cinnamon's
# answer for org.gnome.SessionManager: it keeps the inhibitors that applications (and the
# freedesktop ScreenSaver proxy in front of it) ask for, tells each one added and removed, and
# answers IsInhibited for their flags. An inhibitor ends with its caller's connection, as there.
# Prints "ready", then "inhibitors N" at each change.
import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.gnome.SessionManager"
PATH = "/org/gnome/SessionManager"


class Manager(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.inhibitors = {}  # cookie: (flags, sender)
        self.next = 1

    @dbus.service.method(NAME, in_signature="susu", out_signature="u", sender_keyword="sender")
    def Inhibit(self, app_id, toplevel, reason, flags, sender=None):
        cookie = self.next
        self.next += 1
        self.inhibitors[cookie] = (int(flags), sender)
        self.bus.watch_name_owner(sender, lambda owner, c=cookie: owner or self.remove(c))
        self.InhibitorAdded(dbus.ObjectPath(f"{PATH}/Inhibitor{cookie}"))
        print("inhibitors", len(self.inhibitors), flush=True)
        return dbus.UInt32(cookie)

    @dbus.service.method(NAME, in_signature="u")
    def Uninhibit(self, cookie):
        self.remove(int(cookie))

    @dbus.service.method(NAME, in_signature="u", out_signature="b")
    def IsInhibited(self, flags):
        return dbus.Boolean(any(f & int(flags) for f, _ in self.inhibitors.values()))

    @dbus.service.method(NAME, in_signature="ss", out_signature="o")
    def RegisterClient(self, app_id, startup_id):
        return dbus.ObjectPath(f"{PATH}/Client1")

    @dbus.service.signal(NAME, signature="o")
    def InhibitorAdded(self, path):
        pass

    @dbus.service.signal(NAME, signature="o")
    def InhibitorRemoved(self, path):
        pass

    def remove(self, cookie):
        if self.inhibitors.pop(cookie, None) is not None:
            self.InhibitorRemoved(dbus.ObjectPath(f"{PATH}/Inhibitor{cookie}"))
            print("inhibitors", len(self.inhibitors), flush=True)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus)
    Manager(bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name


main()
