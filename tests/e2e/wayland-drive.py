# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the game's menus over the accessibility bus for wayland.sh: Options > Demo Mode until
# the demo plays, Game > Reset, Game > Exit. Exits 0 when the game played and was asked to exit.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_app(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.3)
    return None


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            hit = find(child, role, name)
            if hit is not None:
                return hit
    return None


def choose(app, item):
    node = find(app, "menu item", item)
    if node is None:
        sys.exit(f"no menu item {item!r}")
    print(f"menu: {item}")
    node.do_action(0)


app = find_app("Quorvel")
if app is None:
    sys.exit("the game did not appear on the accessibility bus")
def wait_for(what, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        if what():
            return True
        time.sleep(0.2)
    return False


def title():
    return app.get_child_at_index(0).get_name()


def demo_playing():
    return title().startswith("Quorvel: ") and find(app, "label", "Game mode: Demo") is not None


choose(app, "Demo Mode")
playing = wait_for(demo_playing)
print(f"demo mode: title {title()!r}, playing: {playing}")
if not playing:
    sys.exit("demo mode did not start a game")
choose(app, "Reset")
time.sleep(0.5)
try:
    choose(app, "Exit")
except gi.repository.GLib.GError:
    pass  # the game may be gone before it answers
