"""What the scenarios share besides their fixtures: the build under test and
its compiled-in values, how long to wait for what, and where the splash
window's controls are."""

import os
import shutil
import time
from pathlib import Path

from support import SLOWDOWN
from support.desktop import wait_until
from windows_api import inspect_window

PLATFORM = os.environ.get("FRONTEND_PLATFORM", "linux")
ON_WINE = PLATFORM == "wine"
FRONTEND = os.environ["FRONTEND_EXE"]
FRONTEND_SHORT_WAIT = os.environ["FRONTEND_SHORT_WAIT_EXE"]
SHORT_WAIT_S = int(os.environ["FRONTEND_SHORT_WAIT_MS"]) / 1000
WEB_PAGE_ADDRESS = f"http://{os.environ['FRONTEND_WEB_HOST']}/yorvex"

GAME_COMMAND_LINE = ("quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 "
                     "+set fs_game vostrelan +set r_fullscreen 1")
MARKER_TEXT = b"// Temporary file created by frontend, do not remove\r\n"

# -- how long to wait for what ------------------------------------------------
# Generous limits: a cold machine or a cold Wine prefix may be slow, and the
# checks of order and duration are made on the program's own timeline, not
# against these. Slow runners (valgrind, sanitizers) stretch them all.
# A start of the short-wait build until its splash window or its end.
START_TIMEOUT = (SHORT_WAIT_S + 60) * SLOWDOWN
# The same for the shipped build with its ten-second wait.
SHIPPED_START_TIMEOUT = 80 * SLOWDOWN
# From a press or a key until the program has ended.
EXIT_TIMEOUT = 20 * SLOWDOWN
# Until the toolkit's log shows its dialog, once the event loop is idle.
LOG_DIALOG_TIMEOUT = 10 * SLOWDOWN
# Until the browser opener has recorded its start (cmd, start and Wine's
# browser launcher first, under Wine).
OPENER_TIMEOUT = 60 * SLOWDOWN
# Long enough for whatever a click or key set going to have happened.
SETTLE_S = 1.0 * SLOWDOWN

# -- where the controls are ---------------------------------------------------
# Points well inside each control, in the band under the picture: relative to
# (0, H) of the client area for an H pixels high picture. The controls' own
# corners are probed in test_splash_window.
EXIT = (40, 28)
CHECK_IT_OUT = (170, 28)
CHECKBOX = (36, 56)
# The picture every installation gets unless a test sets another, and the
# band of controls under any picture.
PICTURE_SIZE = (640, 352)
CONTROL_BAND_HEIGHT = 128
# Kept right of the rightmost control when the window is as wide as its
# controls need (no picture).
BAND_MARGIN = 30


def press(desktop, window, control, picture_height=PICTURE_SIZE[1]):
    """Clicks a control of the splash window (one of the points above)."""
    x, y, _, _ = desktop.client_rect(window)
    desktop.click(x + control[0], y + picture_height + control[1])


def answer_the_log_dialog(desktop, run, window, dialog):
    """Presses Return on the log's dialog, which takes the input until it is
    answered, and waits until only the splash `window` is left."""
    desktop.key("Return", dialog)
    wait_until(lambda: set(run.windows()) == {window}, 5 * SLOWDOWN, what="the log's dialog to close")


def answered_failure_report(desktop, run, what):
    """The text of the log's dialog that reports a failure (`what` names it
    for a timeout), once the dialog is answered and the program has ended
    with status 0, as after every failure it reports."""
    dialog = run.wait_for_log_dialog(what)
    text = run.log_dialog_text(dialog[0])
    desktop.key("Return", dialog[0])
    assert run.wait_for_exit() == 0
    return text


def controls_right_edge(desktop, window, picture_height, title="Yorvex"):
    """The column of the client area just right of the rightmost control:
    under Wine from the controls' rectangles (Windows API); on Linux, where
    GTK's controls are no X windows, from the screen, just right of the last
    column of the band that is not all the band's colour."""
    if ON_WINE:
        _, *controls = inspect_window(desktop, title=title)["children"]
        return max(control["position"][0] + control["size"][0] for control in controls)
    x, y, width, _ = desktop.client_rect(window)

    def band_with_clear_edges():
        # A dialog just closed over the window leaves its pixels until the
        # window has repainted; the band's top row and its right-hand column
        # show none of the controls.
        rows = desktop.pixels(x, y + picture_height + 2, width, CONTROL_BAND_HEIGHT - 2)
        colour = rows[0][0]
        return (all(pixel == colour for pixel in rows[0]) and all(row[-1] == colour for row in rows)) and rows

    rows = wait_until(band_with_clear_edges, 5 * SLOWDOWN,
                      what="the band's colour along its top row and right-hand column (a control cut off by the "
                           "window's edge, or a closed dialog's pixels not yet repainted)")
    band = rows[0][0]
    return max((column + 1 for row in rows for column, pixel in enumerate(row) if pixel != band), default=0)


def tick_and_press_exit(desktop, window, picture_height=PICTURE_SIZE[1]):
    press(desktop, window, CHECKBOX, picture_height)
    press(desktop, window, EXIT, picture_height)


def tick_and_exit(desktop, run, picture_height=PICTURE_SIZE[1]):
    """Waits for the splash, ticks the box and presses Exit; returns the window."""
    window = run.wait_for_splash()
    tick_and_press_exit(desktop, window, picture_height)
    return window


def exit_keeps_the_tick(desktop, run, window, installation):
    """Presses Exit on a splash whose box is ticked: the program ends and the
    marker holds the 54 bytes."""
    press(desktop, window, EXIT)
    assert run.wait_for_exit() == 0
    assert installation.marker.read_bytes() == MARKER_TEXT, "the checkbox kept its tick"


def interpreter_processes(installation):
    """The command lines of the installation's running command interpreter:
    under Wine cmd, start and Wine's browser launcher; on Linux the shell
    that starts the opener."""
    if ON_WINE:
        return [command for command in installation.processes().values()
                if any(name in command.lower() for name in (b"cmd.exe", b"start.exe", b"winebrowser"))]
    return [command for command in installation.processes().values() if command.startswith(b"/bin/sh\0-c\0xdg-open")]


def wait_for_the_opener(installation, starts=1):
    """Until the opener stand-in has been started `starts` times. A timeout
    says whether the interpreter was still at work (a slow start) or nowhere
    (the press never reached the button)."""
    try:
        wait_until(lambda: len(installation.starts_of("xdg-open")) >= starts, OPENER_TIMEOUT,
                   what=f"opener start number {starts}")
    except AssertionError as timeout:
        running = [command.split(b"\0")[0].decode(errors="replace") for command in interpreter_processes(installation)]
        raise AssertionError(f"{timeout}; the interpreter's processes still running: {running or 'none'}") from None


def wait_for_the_interpreter(installation, desktop, title="Yorvex"):
    """The window takes no input until the command interpreter has ended and
    the toolkit has given the input back. Under Wine that is cmd, start and
    Wine's browser launcher, which waits for the opener; on Linux the shell,
    which puts the opener in the background and ends."""
    wait_until(lambda: not interpreter_processes(installation), 30 * SLOWDOWN,
               what="the command interpreter to end")
    # The toolkit gives the window its input back a moment later.
    if ON_WINE:
        wait_until(lambda: inspect_window(desktop, title=title)["enabled"], 30 * SLOWDOWN,
                   what="the window to take input")
    else:
        time.sleep(0.2 * SLOWDOWN)  # GTK shows no sign of it outside the program


def place_program(executable, directory, name):
    """The program copied into `directory` as `name` (plus .exe on Windows);
    returns it and where its settings file goes."""
    program = Path(directory) / (name + (".exe" if ON_WINE else ""))
    shutil.copy(executable, program)
    return program, Path(directory) / (name + ".ini")
