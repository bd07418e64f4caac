#!/usr/bin/env python3
"""Reads the plot as an Orca-like client reads it over the AT-SPI bus, with the program already
running as process PID in the interface language LANG (a code of quadrivia-cli describe):
  1. finds the plot, a graphic, and checks that its name is the plot told in words in that
     language for a = 1, b = -2, c = -3, as quadrivia-cli describe tells it; and the notes beside
     the solution lines that say which colour is which sign;
  2. steps the spinner "b" once through its increase action and hears the plot's new name
     announced once, as one name-change event, with the solution texts' text-changed events,
     and the spinner's description changed once to where the curve now lies;
  3. for English only: gives the plot the focus and walks the curve with keys (Right, R for the
     next root, V for the vertex), hearing each point as the plot's new name; then chooses French
     and Italian from the language menu and reads the plot's name in each.
Every wait has a deadline; a failure says what was expected and what was found.

    usage: atspi_plot.py PID QUADRIVIA_CLI LANG
"""
import subprocess
import sys

try:
    import pyatspi
    from gi.repository import Atspi
    from atspi_helpers import Failure, children, descendants, find_application, log, pump, wait_for
except ImportError as error:  # depends on the machine
    sys.exit("atspi_plot: python3-pyatspi is missing (scripts/install-deps.sh installs it): %s" % error)

WAIT_APP = 60.0  # the program registering on the bus, on a loaded machine
WAIT_WORKING = 30.0
WAIT_STEP = 10.0
CALL_TIMEOUT_MS = 10000
APP_STARTUP_MS = 15000

EVENTS = []


def record_event(event):
    try:
        source = event.source
        name = source.name
        role = source.getRole()
    except Exception:  # the source may be gone already
        name, role = "?", None
    EVENTS.append((event.type, role, name, event.any_data))


def press(acc, name):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise Failure("%r has no action %r (it has %s)" % (acc.name, name, names))
    action.doAction(names.index(name))


def describe(cli, lang, a, b, c):
    out = subprocess.run([cli, "describe", a, b, c, "--lang", lang], check=True, capture_output=True,
                         timeout=30).stdout
    return out.decode("utf-8").rstrip("\n")


def the_plot(frame):
    graphics = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_IMAGE]
    return graphics[0] if len(graphics) == 1 else None


def menu_item(menubar, name):
    found = [c for c in descendants(menubar) if c.name.replace("&", "") == name]
    if not found:
        raise Failure("no menu item %r" % name)
    return found[0]


def explore(plot, description, elsewhere):
    """Gives the plot the focus and walks it with keys typed as a user types them: each move is
    heard as the plot's new name, the plot's words staying its description."""
    # Typed keys go to the window under the pointer (the virtual screen has no window manager),
    # and a click there makes the window the active one; the plot itself lets the click through.
    box = plot.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 4, box.y + box.height - 20, "b1c")
    component = plot.queryComponent()

    def focused():
        if not plot.getState().contains(pyatspi.STATE_FOCUSED):
            component.grabFocus()
            return False
        return True

    wait_for("the plot to take the focus", focused, WAIT_STEP)
    del EVENTS[:]
    steps = [(None, "x = 0, y = \u22123, below the axis, negative"),
             (0xff53, "x = 0.1, y = \u22123.189, below the axis, negative"),  # Right
             (0x72, "x = 2.9925, y = 0, on the axis, zero"),  # r: the next root
             (0x76, "x = 0.995, y = \u22123.99, below the axis, negative")]  # v: the vertex
    for keysym, said in steps:
        if keysym is not None:
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        wait_for("the plot to say %r" % said, lambda: plot.name == said, WAIT_STEP)
        log("[en] exploring: %r" % plot.name)
    if plot.description != description:
        raise Failure("while explored the plot is described as %r, expected %r" % (plot.description, description))
    heard = [e[2] for e in EVENTS if e[0].startswith("object:property-change:accessible-name")
             and e[1] == pyatspi.ROLE_IMAGE]
    log("[en] heard while exploring: %r" % heard)
    # The focus elsewhere again: the plot is named by its words once more.
    elsewhere.queryComponent().grabFocus()
    wait_for("the plot named by its words again", lambda: plot.name == description, WAIT_STEP)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    pid, cli, lang = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    Atspi.set_timeout(CALL_TIMEOUT_MS, APP_STARTUP_MS)
    app = find_application(pid, WAIT_APP)
    frame = wait_for("the main window", lambda: [c for c in children(app) if c.getRole() == pyatspi.ROLE_FRAME],
                     WAIT_APP)[0]

    first = describe(cli, lang, "1", "-2", "-3")
    plot = wait_for("the plot told in words", lambda: (lambda p: p if p and p.name == first else None)(the_plot(frame)),
                    WAIT_WORKING)
    log("[%s] the plot, a %s, is read as: %r" % (lang, plot.getRoleName(), plot.name))
    if not plot.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise Failure("the plot cannot take the focus")
    notes = [a.name for a in descendants(frame) if a.getRole() == pyatspi.ROLE_COMMENT]
    log("[%s] beside the solution lines, as notes: %r" % (lang, notes))
    if len(notes) != 2:
        raise Failure("expected the two colour notes beside the solution lines, found %r" % notes)

    pyatspi.Registry.registerEventListener(record_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description",
                                           "object:text-changed:insert")
    pump()
    spinners = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_SPIN_BUTTON and a.name == "b"]
    if not spinners:
        raise Failure("no spin button b on the bus")
    press(spinners[0], "Increase")
    stepped = describe(cli, lang, "1", "-1.99", "-3")
    wait_for("the plot's new name", lambda: plot.name == stepped, WAIT_STEP)

    def renamed():
        return [e for e in EVENTS if e[0].startswith("object:property-change:accessible-name")
                and e[1] == pyatspi.ROLE_IMAGE]

    wait_for("the plot's new name announced", renamed, WAIT_STEP)
    inserted = [e for e in EVENTS if e[0].startswith("object:text-changed:insert")]
    for kind, _, name, data in renamed() + inserted:
        log("[%s]   announced: %s %r" % (lang, kind, data if data else name))
    if len(renamed()) != 1:
        raise Failure("one step announced the plot's name %d times" % len(renamed()))
    if not inserted:
        raise Failure("one step announced no change of the solution texts")
    # After the spin button's new value, where the curve lies now: its description, the plot's
    # words from where they leave the y-axis.
    signs = stepped[stepped.index(";", stepped.index("y = ")) + 1:].lstrip()
    wait_for("the spin button described by the signs", lambda: spinners[0].description == signs, WAIT_STEP)
    described = [e for e in EVENTS if e[0].startswith("object:property-change:accessible-description")
                 and e[1] == pyatspi.ROLE_SPIN_BUTTON and e[2] == "b"]
    log("[%s] spin button b described as: %r (%d event)" % (lang, spinners[0].description, len(described)))
    if len(described) != 1:
        raise Failure("one step changed the spin button's description %d times" % len(described))
    log("[%s] after one step of b: %r" % (lang, plot.name))

    if lang == "en":
        explore(plot, stepped, spinners[0])
        menubar = next((a for a in children(frame) if a.getRole() == pyatspi.ROLE_MENU_BAR), None)
        if menubar is None:
            raise Failure("the main window has no menu bar on the bus")
        for item, code in (("French", "fr"), ("Italienne", "it")):
            press(menu_item(menubar, item), "Press")
            said = describe(cli, code, "1", "-1.99", "-3")
            wait_for("the plot told in %s" % code, lambda: plot.name == said, WAIT_STEP)
            log("[%s] the plot is read as: %r" % (code, plot.name))
    log("atspi_plot: [%s] all checks passed" % lang)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("atspi_plot: FAILED: %s" % failure, file=sys.stderr, flush=True)
        sys.exit(1)
