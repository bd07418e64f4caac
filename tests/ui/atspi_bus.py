#!/usr/bin/env python3
"""Drives the running program through the AT-SPI accessibility bus, as a screen reader would.

Started by atspi_bus.sh inside a virtual X server with its own session bus and accessibility bus,
with the program already running as process PID. It
  1. finds the program on the bus and waits for the working window after the intro,
  2. reads the five result texts and checks them against quadrivia-cli for a = 1, b = -2, c = -3,
  3. steps the spinner "b" once through its increase action and reads the changed texts
     (b = -1.99), checked the same way, and hears the changes announced as text-changed events,
  4. opens the calculator through the first item of the first menu, presses its keys
     "2", "+", "3" and "=" through their press actions and reads "5" from the result line,
  5. toggles the degrees and radians keys through their Toggle actions and reads sin30 in each unit,
  6. closes the calculator with its "Off" key,
  6a. opens the practice window from the same menu, types an answer into it through the bus,
     presses Check twice and hears the verdict announced each time, and closes it,
  7. presses the Hints, Default language and Italian menu items and the Exit item, and reads the
     settings file the program wrote in its working directory.
Every wait has a deadline; a failure says what was expected and what was found.

    usage: atspi_bus.py PID QUADRIVIA_CLI
"""
import json
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
    from atspi_helpers import Failure, children, descendants, find_application, log, pump, wait_for
except ImportError as error:  # depends on the machine
    sys.exit("atspi_bus: python3-pyatspi is missing (scripts/install-deps.sh installs it): %s" % error)

WAIT_APP = 30.0  # the program registering on the bus
WAIT_WORKING = 30.0  # the intro ending
WAIT_STEP = 30.0  # texts after one step, a dialog opening, a key press

# How long one call over the bus may take: generous, for a loaded build machine.
CALL_TIMEOUT_MS = 10000
APP_STARTUP_MS = 15000


# Events the program sent over the bus, as (type, source name, text or value), in order.
EVENTS = []


def record_event(event):
    try:
        source = event.source.name
    except Exception:  # the source may be gone already
        source = "?"
    data = event.any_data
    if event.type.startswith("object:property-change:accessible-value"):
        try:
            data = event.source.queryValue().currentValue
        except Exception:
            data = "?"
    EVENTS.append((event.type, source, data))


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def top(acc):
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def action_names(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(acc, name, may_block=False):
    """Runs the named action. An action that opens a modal window answers only when the window
    closes; with may_block the call gives up waiting for that answer after a short while, and
    the program goes on serving the bus from the modal window's loop."""
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            if not may_block:
                action.doAction(i)
                return
            Atspi.set_timeout(1500, 1500)  # also for a program that started only just now
            try:
                action.doAction(i)
            except GLib.Error:
                pass  # no answer while the modal window runs, as expected
            finally:
                Atspi.set_timeout(CALL_TIMEOUT_MS, APP_STARTUP_MS)
            return
    raise Failure("%s %r has no action %r (it has %s)" % (acc.getRoleName(), acc.name, name, action_names(acc)))


def result_labels(frame):
    """The five result texts, by their places: the equation panel highest, then the value of a,
    the discriminant and the two solution lines, one under the other."""
    labels = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_LABEL and showing(a)]
    if len(labels) != 5:
        return None
    labels.sort(key=top)
    panel1, label6, label7, label4, label5 = labels
    return {"Label6": label6, "Panel1": panel1, "Label7": label7, "Label4": label4, "Label5": label5}


def label_text(acc):
    """The text as a screen reader reads it: through the text interface where the object offers
    one, else its name."""
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return acc.name


def read_results(labels):
    return {key: label_text(acc) for key, acc in labels.items()}


def expected_results(cli, a, b, c):
    out = subprocess.run([cli, "solve", a, b, c, "--lang", "en", "--json"], check=True, capture_output=True,
                         timeout=30).stdout
    texts = json.loads(out.decode("utf-8"))
    # The window draws the discriminant's "D" in the Symbol typeface, that is as a capital delta.
    return {"Label6": texts["value_a"], "Panel1": texts["equation"],
            "Label7": texts["discriminant"].replace("D", "\u0394"), "Label4": texts["greater"],
            "Label5": texts["less"]}


def show_results(title, results, spoken=None):
    log(title)
    for key in ("Label6", "Panel1", "Label7", "Label4", "Label5"):
        extra = ""
        if spoken and spoken.get(key):
            extra = "   (described as %r)" % spoken[key]
        log("  %-7s %r%s" % (key, results[key], extra))


def check_results(what, results, expected):
    wrong = ["%s is %r, expected %r" % (key, results[key], expected[key]) for key in expected
             if results[key] != expected[key]]
    if wrong:
        raise Failure("%s: %s" % (what, "; ".join(wrong)))


def find_spinner(frame, name):
    spinners = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_SPIN_BUTTON]
    for acc in spinners:
        if acc.name == name:
            return acc
    found = ["%r" % a.name for a in spinners]
    raise Failure("no spin button named %r on the bus (spin buttons found: %s)" % (name, found or "none"))


def other_windows(app, frame):
    return [c for c in children(app)
            if c != frame and c.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and showing(c)]


def announced(texts):
    """True once every one of the texts was heard inserted by a text-changed event."""
    heard = {data for kind, _, data in EVENTS if kind.startswith("object:text-changed:insert")}
    return set(texts) <= heard


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pid, cli = int(sys.argv[1]), sys.argv[2]
    Atspi.set_timeout(CALL_TIMEOUT_MS, APP_STARTUP_MS)

    app = find_application(pid, WAIT_APP)
    log("application on the bus: %r (pid %d)" % (app.name, pid))
    frame = wait_for("the main window", lambda: [c for c in children(app) if c.getRole() == pyatspi.ROLE_FRAME],
                     WAIT_APP)[0]

    def working():
        labels = result_labels(frame)
        return labels if labels and read_results(labels)["Label6"].strip() else None

    labels = wait_for("the working window's five result texts", working, WAIT_WORKING)
    log("working window: %r" % frame.name)

    before = read_results(labels)
    show_results("result texts before the step:", before, {key: acc.description for key, acc in labels.items()})
    check_results("the first texts", before, expected_results(cli, "1", "-2", "-3"))

    # What a screen reader hears: changed texts and changed values.
    pyatspi.Registry.registerEventListener(record_event, "object:text-changed:insert",
                                           "object:property-change:accessible-value")
    pump()

    spinner = find_spinner(frame, "b")
    log("spin button %r, value %r, actions %s" % (spinner.name, spinner.queryValue().currentValue,
                                                 action_names(spinner)))
    do_action(spinner, "Increase")
    expected = expected_results(cli, "1", "-1.99", "-3")
    try:
        after = wait_for("the texts after one step of b",
                         lambda: (lambda r: r if r == expected else None)(read_results(labels)), WAIT_STEP)
    except Failure:
        check_results("after one step of b", read_results(labels), expected)
        raise
    show_results("result texts after one step of b (value now %r):" % spinner.queryValue().currentValue, after,
                 {key: acc.description for key, acc in labels.items()})
    changed = [after[key] for key in after if after[key] != before[key]]
    try:
        wait_for("the changed texts to be announced", lambda: announced(changed), WAIT_STEP)
    finally:
        for kind, source, data in EVENTS:
            log("  announced: %s on %r: %r" % (kind, source, data))
    del EVENTS[:]

    menubar = next((a for a in children(frame) if a.getRole() == pyatspi.ROLE_MENU_BAR), None)
    if menubar is None:
        raise Failure("the main window has no menu bar on the bus")
    first_menu = children(menubar)[0]
    popup = next((c for c in children(first_menu) if c.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)),
                 first_menu)
    items = [c for c in children(popup) if c.getRole() == pyatspi.ROLE_MENU_ITEM]
    if not items:
        raise Failure("the menu %r has no items on the bus" % first_menu.name)
    calculator_item = items[0]
    log("menu %r, item %r: %s" % (first_menu.name, calculator_item.name, action_names(calculator_item)))
    do_action(calculator_item, "Press", may_block=True)
    dialog = wait_for("the calculator window", lambda: other_windows(app, frame), WAIT_STEP)[0]
    log("calculator window: %r" % dialog.name)

    buttons = {}
    edits = []
    for acc in descendants(dialog):
        role = acc.getRole()
        if role == pyatspi.ROLE_PUSH_BUTTON and acc.name:
            buttons.setdefault(acc.name, acc)
        elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            edits.append(acc)
    if len(edits) < 2:
        raise Failure("the calculator shows %d text lines on the bus, expected the entry and result lines"
                      % len(edits))
    edits.sort(key=top)
    entry, result = edits[0], edits[1]
    log("calculator lines: %r and %r" % (entry.name, result.name))

    typed = ""
    for key in ("2", "+", "3", "="):
        if key not in buttons:
            raise Failure("the calculator has no key named %r on the bus (keys: %s)" % (key, sorted(buttons)))
        do_action(buttons[key], "Press")
        typed += key
        wait_for("the entry line to read %r" % typed, lambda: label_text(entry) == typed, WAIT_STEP)
    outcome = wait_for("a result in the result line", lambda: label_text(result), WAIT_STEP)
    log("calculator: entry line %r, result line %r" % (label_text(entry), outcome))
    if outcome != "5":
        raise Failure("the calculator's result line reads %r, expected '5'" % outcome)
    wait_for("the result to be announced", lambda: announced(["5"]), WAIT_STEP)
    log("  announced: %s" % ", ".join("%s on %r: %r" % e for e in EVENTS if e[2] == "5"))

    check_unit_keys(dialog, buttons, entry, result)

    if "Off" in buttons:
        do_action(buttons["Off"], "Press")
        wait_for("the calculator to close", lambda: not other_windows(app, frame), WAIT_STEP)
        log("calculator closed with its Off key")

    check_practice(app, frame, items)
    check_menu_items(pid, frame, menubar)
    log("atspi_bus: all checks passed")


def check_practice(app, frame, items):
    """Opens the practice window, types an answer it cannot read through the bus, presses Check
    twice and hears the verdict announced both times, then closes the window."""
    found = [c for c in items if c.name.replace("&", "") == "Practice"]
    if not found:
        raise Failure("no menu item 'Practice' (items: %s)" % [c.name for c in items])
    do_action(found[0], "Press", may_block=True)
    dialog = wait_for("the practice window", lambda: other_windows(app, frame), WAIT_STEP)[0]
    log("practice window: %r" % dialog.name)
    answer = next((a for a in descendants(dialog) if a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                   and a.name == "Answer:"), None)
    buttons = {a.name: a for a in descendants(dialog) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    if answer is None or "Check" not in buttons or "Close" not in buttons:
        raise Failure("the practice window shows no answer line, Check or Close on the bus (buttons: %s)"
                      % sorted(buttons))
    answer.queryEditableText().setTextContents("x < ) 1")
    wait_for("the answer line to read what was typed", lambda: label_text(answer) == "x < ) 1", WAIT_STEP)
    verdict = "I cannot read the answer."

    def heard():
        return sum(1 for kind, _, data in EVENTS if kind.startswith("object:text-changed:insert") and data == verdict)

    for times in (1, 2):
        do_action(buttons["Check"], "Press")
        wait_for("the verdict announced %d time(s)" % times, lambda: heard() >= times, WAIT_STEP)
    log("practice: verdict %r announced %d times" % (verdict, heard()))
    do_action(buttons["Close"], "Press")
    wait_for("the practice window to close", lambda: not other_windows(app, frame), WAIT_STEP)
    log("practice window closed with its Close button")


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def check_unit_keys(dialog, buttons, entry, result):
    """Toggles the degrees and radians keys through the bus's Toggle action, as a screen reader's
    user does, and checks that the key, the unit shown and the computed sine agree."""
    keys = {acc.name: acc for acc in descendants(dialog) if acc.name in ("degrees", "radians")}
    if set(keys) != {"degrees", "radians"}:
        raise Failure("the calculator's unit keys are not on the bus (found %s)" % sorted(keys))

    def unit_shown():
        return [label_text(a) for a in descendants(dialog)
                if a.getRole() == pyatspi.ROLE_LABEL and label_text(a) in ("Degrees", "Radians")]

    for unit, sine in (("radians", "-0.9880316257"), ("degrees", "0.5000000000")):
        log("unit key %r: actions %s" % (unit, action_names(keys[unit])))
        do_action(keys[unit], "Toggle")
        other = "degrees" if unit == "radians" else "radians"
        wait_for("the %s key to be checked and the %s key not" % (unit, other),
                 lambda: checked(keys[unit]) and not checked(keys[other]), WAIT_STEP)
        wait_for("the unit to read %r" % unit.capitalize(), lambda: unit_shown() == [unit.capitalize()], WAIT_STEP)
        do_action(buttons["C"], "Press")
        wait_for("an empty entry line", lambda: label_text(entry) == "", WAIT_STEP)
        for key in ("sin", "3", "0", "="):
            do_action(buttons[key], "Press")
        outcome = wait_for("the sine of 30 in %s" % unit, lambda: label_text(result), WAIT_STEP)
        log("toggled %s: unit shown %r, sin30 = %r" % (unit, unit_shown(), outcome))
        if outcome != sine:
            raise Failure("sin30 in %s reads %r, expected %r" % (unit, outcome, sine))


def check_menu_items(pid, frame, menubar):
    """Presses the checkable menu items and a language item through the bus, then the Exit
    item, and reads what the program stored in its settings file."""
    def first_menu_items():
        first = children(menubar)[0]
        popup = next((c for c in children(first) if c.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)),
                     first)
        return [c for c in children(popup) if c.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                                                              pyatspi.ROLE_MENU)]

    def item(name):
        found = [c for c in first_menu_items() if c.name.replace("&", "") == name]
        if not found:
            raise Failure("no menu item %r (items: %s)" % (name, [c.name for c in first_menu_items()]))
        return found[0]

    for name, was in (("Hints", True), ("Default language", False)):
        acc = item(name)
        log("menu item %r: checked %s, actions %s" % (acc.name, checked(acc), action_names(acc)))
        if checked(acc) != was:
            raise Failure("the item %r starts %s" % (name, "unchecked" if was else "checked"))
        do_action(acc, "Press")
        wait_for("the item %r to be %s" % (name, "unchecked" if was else "checked"),
                 lambda: checked(item(name)) != was, WAIT_STEP)
        log("pressed %r: checked %s" % (name, checked(item(name))))

    italian = next((c for c in descendants(menubar) if c.name.replace("&", "") == "Italian"), None)
    if italian is None:
        raise Failure("no menu item 'Italian'")
    title = frame.name
    do_action(italian, "Press")
    wait_for("the window title to change from %r" % title, lambda: frame.name != title, WAIT_STEP)
    log("pressed 'Italian': window title %r, first menu %r" % (frame.name, children(menubar)[0].name))

    exit_item = first_menu_items()[-1]
    log("pressing %r" % exit_item.name)
    do_action(exit_item, "Press", may_block=True)

    def ended():
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return True
        # A child that ended but was not yet reaped by the shell counts as ended.
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] == "Z"

    wait_for("the program to end", ended, WAIT_STEP)

    def stored():
        try:
            with open("Quadrivia.cfg", "rb") as f:
                data = f.read()
        except OSError:
            return None
        return data if len(data) == 203 else None

    data = wait_for("the settings file written on closing", stored, WAIT_STEP)
    log("settings file: hints %d, start language %d, name length %d" % (data[0], data[1], data[2]))
    if (data[0], data[1], data[2]) != (0, 0, 0):
        raise Failure("the settings file holds %r, expected hints off and Italian" % (tuple(data[:3]),))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("atspi_bus: FAILED: %s" % failure, file=sys.stderr, flush=True)
        sys.exit(1)
