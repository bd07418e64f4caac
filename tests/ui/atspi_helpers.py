"""What the bus checks (atspi_bus.py, atspi_plot.py) share: the failure they report, the bus's
events delivered, a wait for a condition up to a deadline, the tree of accessible objects and the
program found on the bus by its process id."""
import time

from gi.repository import GLib
import pyatspi


class Failure(Exception):
    pass


def log(line=""):
    print(line, flush=True)


def pump():
    """Lets the bus deliver the events that arrived so far."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout):
    """Calls probe() until it returns something true; returns that, or fails after timeout."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        pump()
        try:
            value = probe()
            if value:
                return value
        except (GLib.Error, NotImplementedError) as error:
            # An object that went away while we looked, or one the bus lists before it offers its
            # interfaces (pyatspi says NotImplementedError): both are looked at again.
            last_error = repr(error)
        if time.monotonic() > deadline:
            detail = " (last error: %s)" % last_error if last_error else ""
            raise Failure("timed out after %.0f s waiting for %s%s" % (timeout, what, detail))
        time.sleep(0.1)


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def descendants(acc, depth=0):
    for child in children(acc):
        yield child
        if depth < 20:
            yield from descendants(child, depth + 1)


def find_application(pid, timeout):
    """The program running as process pid, once it is registered on the bus."""
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        for app in children(desktop):
            try:
                if app.get_process_id() == pid:
                    return app
            except GLib.Error:
                continue
        return None

    return wait_for("the program (pid %d) on the accessibility bus" % pid, probe, timeout)
