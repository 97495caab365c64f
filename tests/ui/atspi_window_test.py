#!/usr/bin/python3
"""The window as a screen reader meets it, over the real accessibility bus.

Starts the real program on an X display with Qt's AT-SPI bridge on, walks
its tree with pyatspi and types with the bus's own key synthesis, as a
screen reader's user would:

  - every list in the form is named by what it asks for ("Zodiac"), not by
    its item, and reads its item as its text;
  - the Name box's drop-down of remembered births and the City box's of
    atlas places stand in the tree beside their boxes while open; Down
    reaches their rows, each of which is announced (it takes the focus),
    and Enter chooses one;
  - after a remembered birth fills the form, the lists and boxes read the
    new values;
  - the help viewer has a name; the About box's "Click here for more
    details" says what it opens.

Run under a display and a session bus of its own, as CTest does:

  xvfb-run -a dbus-run-session -- /usr/bin/python3 atspi_window_test.py build/bin/orvane
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

KEYSYMS = {"Down": 0xFF54, "Up": 0xFF52, "Return": 0xFF0D, "Escape": 0xFF1B}


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def pump(seconds):
    """Runs the event loop that delivers the bus's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(probe, what, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        pump(0.1)
    raise Failure("timed out waiting for " + what)


def children(node):
    found = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            found.append(child)
    return found


def walk(node, depth=0):
    """Every object under node, depth first, as the tree gives them."""
    yield node
    if depth > 25:
        return
    role = node.getRole()
    # A closed list's items are not needed; the form's lists hold hundreds.
    if role == pyatspi.ROLE_LIST and not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    for child in children(node):
        yield from walk(child, depth + 1)


def find_all(root, role, name=None):
    return [n for n in walk(root) if n.getRole() == role and (name is None or n.name == name)]


def find_one(root, role, name):
    found = find_all(root, role, name)
    return found[0] if found else None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press_key(name):
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
    pump(0.4)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    pump(0.6)


class Focus:
    """The objects the bus says took the focus, in turn, and the names of
    the lists it says changed."""

    def __init__(self):
        self.events = []
        self.changed_lists = set()
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        # What a screen reader listens to; Qt's bridge sends only what is
        # listened to.
        pyatspi.Registry.registerEventListener(
            self._on_change, "object:selection-changed", "object:property-change", "object:value-changed"
        )

    def _on_focus(self, event):
        if event.detail1 == 1:
            self.events.append(event.source)

    def _on_change(self, event):
        try:
            if event.source.getRole() == pyatspi.ROLE_COMBO_BOX:
                self.changed_lists.add(event.source.name)
        except Exception as error:  # an object gone by the time the event is read
            print("event not read:", error)

    def clear(self):
        self.events = []

    def last(self):
        return self.events[-1] if self.events else None


def run_action(node, action_name, opens_modal=False):
    """Does the named action. One that opens a modal window gets no reply
    until that window closes; it is not waited for."""
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == action_name:
            if opens_modal:
                Atspi.set_timeout(500, 500)
            try:
                action.doAction(index)
            except GLib.Error:
                if not opens_modal:
                    raise
            finally:
                Atspi.set_timeout(-1, -1)
            pump(0.5)
            return
    raise Failure("%s has no action %s" % (node.name, action_name))


def start(program, home):
    data = os.path.join(home, "data")
    os.makedirs(os.path.join(data, "orvane"))
    with open(os.path.join(data, "orvane", "people.csv"), "w", encoding="utf-8") as people:
        people.write(
            "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n"
            'RAVI KUMAR,1992-04-12,05:30,34,,,"Delhi, Delhi, India",77:13E,28:36N,no,,tropical\n'
        )
    environment = dict(
        os.environ,
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_DATA_HOME=data,
        XDG_CACHE_HOME=os.path.join(home, "cache"),
        XDG_RUNTIME_DIR="",
        QT_QPA_PLATFORM="xcb",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        QT_ACCESSIBILITY="1",
    )
    return subprocess.Popen([program], env=environment)


def the_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "orvane":
            return app
    return None


def check_lists_are_named(window):
    combos = find_all(window, pyatspi.ROLE_COMBO_BOX)
    check(len(combos) >= 8, "the form's lists are in the tree")
    for combo in combos:
        items = [item.name for item in walk(combo) if item.getRole() == pyatspi.ROLE_LIST_ITEM]
        check(combo.name and combo.name not in items, "list %r is not named by one of its items" % combo.name)
    zodiac = find_one(window, pyatspi.ROLE_COMBO_BOX, "Zodiac")
    check(zodiac is not None, 'the zodiac list is named "Zodiac"')
    check(text_of(zodiac) == "Tropical (Western)", "the zodiac list reads its item as its text")


def open_drop_down(window, box_name, typed, list_name, focus):
    box = find_one(window, pyatspi.ROLE_TEXT, box_name)
    check(box is not None, "the %s box is in the tree" % box_name)
    box.queryComponent().grabFocus()
    pump(0.3)
    type_text(typed)
    drop_down = wait_for(lambda: find_one(window, pyatspi.ROLE_LIST, list_name), "the list " + list_name)
    panel = box.parent
    siblings = children(panel)
    check(drop_down in siblings, "%r stands among the panel's children" % list_name)
    check(siblings.index(drop_down) == siblings.index(box) + 1, "%r comes right after its box" % list_name)
    check(drop_down.parent == panel, "%r names the panel as its parent" % list_name)
    check(drop_down.getState().contains(pyatspi.STATE_SHOWING), "%r is showing" % list_name)
    rows = children(drop_down)
    check(len(rows) >= 1 and all(r.getRole() == pyatspi.ROLE_LIST_ITEM for r in rows), "its rows are list items")
    return box, drop_down, rows


def check_name_drop_down(window, focus):
    focus.clear()
    box, drop_down, rows = open_drop_down(
        window, "Name", "ra", "Remembered births matching the name", focus
    )
    check([r.name for r in rows] == ["RAVI KUMAR"], "the row names the remembered person")
    check("1992" in rows[0].description, "the row is described by the birth's date")
    focus.clear()
    focus.changed_lists.clear()
    press_key("Down")
    reached = wait_for(focus.last, "a focus event after Down")
    check(reached.name == "RAVI KUMAR" and reached.getRole() == pyatspi.ROLE_LIST_ITEM,
          "Down reaches the row, and the reader is told (focus on %r)" % reached.name)
    check(reached.parent == drop_down, "the announced row is the tree's own")
    press_key("Return")
    wait_for(lambda: text_of(box) == "RAVI KUMAR", "the form filled from the remembered birth")
    check(find_one(window, pyatspi.ROLE_LIST, "Remembered births matching the name") is None,
          "the closed list leaves the tree")

    # The values the program wrote, as the tree now reads them.
    values = {
        "Birth month": "April",
        "Birth day": "12",
        "Birth year": "1992",
        "Birth hour": "5",
        "Birth minute": "30",
    }
    for name, value in values.items():
        combo = find_one(window, pyatspi.ROLE_COMBO_BOX, name)
        check(text_of(combo) == value, "%s reads %r after the birth is opened" % (name, value))
        check(name in focus.changed_lists, "the bus told of %s's change" % name)
    check(text_of(find_one(window, pyatspi.ROLE_TEXT, "City")) == "Delhi", "City reads Delhi")
    check(text_of(find_one(window, pyatspi.ROLE_TEXT, "Latitude degrees")) == "28", "Latitude reads 28")


def check_city_drop_down(window, focus):
    city = find_one(window, pyatspi.ROLE_TEXT, "City")
    city.queryText()  # a text box
    city.queryEditableText().setTextContents("")
    pump(0.3)
    box, drop_down, rows = open_drop_down(window, "City", "Springfield", "Places matching the city", focus)
    names = [r.name for r in rows]
    check(len(names) >= 2 and all(n.startswith("Springfield") for n in names),
          "the rows name the Springfields: %s" % "; ".join(names))
    focus.clear()
    press_key("Down")
    press_key("Down")
    reached = wait_for(lambda: len(focus.events) >= 2 and focus.last(), "focus events after Down, Down")
    check(reached.name == names[1], "the second Down reaches the second row, %r" % names[1])
    check(reached.getState().contains(pyatspi.STATE_SELECTED), "the row reached is selected")
    press_key("Return")
    state = find_one(window, pyatspi.ROLE_TEXT, "State")
    wait_for(lambda: text_of(state) != "", "the place chosen")
    check(text_of(box) == "Springfield", "City reads the place chosen")
    check(text_of(state) in names[1], "State reads the chosen row's region (%r)" % text_of(state))


def check_help_viewer(app, window):
    run_action(find_one(window, pyatspi.ROLE_MENU_ITEM, "How to Use Orvane"), "Press")
    help_window = wait_for(
        lambda: next((w for w in children(app) if w.name == "How to Use Orvane"), None), "the help window"
    )
    viewers = [n for n in walk(help_window) if n is not help_window and n.name == "How to Use Orvane"]
    check(viewers, "the help viewer is named")
    check(viewers[0].description != "", "the help viewer is described")
    run_action(find_one(help_window, pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")


def check_about_box(app, window):
    run_action(find_one(window, pyatspi.ROLE_MENU_ITEM, "About Software"), "Press", opens_modal=True)
    about = wait_for(
        lambda: next((w for w in children(app) if w.name.startswith("Orvane v") and w is not window
                      and w.getRole() == pyatspi.ROLE_DIALOG), None), "the About box")
    links = find_all(about, pyatspi.ROLE_LINK)
    details = [l for l in links if "Click here for more details" in l.name]
    check(len(details) == 1, "the details link keeps its shown words in its name")
    said = details[0].name + " " + details[0].description
    check(details[0].name != "Click here for more details" and "fully branded" in said,
          "the details link says what it opens: %r" % said)
    for link in links:
        check(link.description != "", "link %r is described" % link.name)
    run_action(find_one(about, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        focus = Focus()
        process = start(program, home)
        try:
            app = wait_for(the_application, "the program on the accessibility bus", 30)
            window = wait_for(lambda: next((w for w in children(app) if w.name.startswith("Orvane v")), None),
                              "the main window")
            pump(0.5)
            check_lists_are_named(window)
            check_name_drop_down(window, focus)
            check_city_drop_down(window, focus)
            check_help_viewer(app, window)
            check_about_box(app, window)
        except Failure as failure:
            print("FAILED:", failure)
            return 1
        finally:
            process.terminate()
            process.wait(10)
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
