"""The fixtures of every test below tests/, the end-to-end scenarios' and
the release scripts' tests': one X server per run, and per test a game
installation directory with stand-ins for the game and the browser opener,
and the real front end: the Linux program, or the Windows one under Wine
(FRONTEND_PLATFORM=wine)."""

import importlib
import os
import signal
import shutil
import subprocess
import tempfile
import threading
import time
from pathlib import Path

import pytest
from _pytest.runner import runtestprotocol

from support import SLOWDOWN
from support.accounts import Player
from support.desktop import Desktop, matching, wait_until
from support.installation import Installation
from support.wine import WINE_COULD_NOT_START_A_PROCESS, WinePrefix
from windows_api import inspect_window


def scenario():
    """The scenarios' shared module (tests/e2e/scenario.py), imported when a
    fixture first needs it: it reads the build under test from the
    environment CTest gives the scenarios, and the picture tests, which load
    this file too, are given none."""
    return importlib.import_module("scenario")


def new_installation(root, shared=False):
    """An installation with the stand-ins of the platform under test, and the
    picture every scenario gets unless it sets another."""
    place = Installation(root, os.environ["FRONTEND_STANDIN_EXE"],
                         os.environ["FRONTEND_STANDIN_GAME_EXE"] if scenario().ON_WINE else None, shared)
    place.set_picture(*scenario().PICTURE_SIZE)
    return place


@pytest.hookimpl(tryfirst=True)
def pytest_runtest_protocol(item, nextitem):
    """Under Wine, a test that failed because Wine itself could not start a
    process (the game, when the front end launched it) runs once more: that
    failure is Wine's, not the front end's, and comes about once in some
    thousand starts. The rerun and the first run's failure are recorded with
    the test (list_skips.py prints them with the skips), and a second such
    failure stands."""
    if os.environ.get("FRONTEND_PLATFORM") != "wine":
        return None
    item.ihook.pytest_runtest_logstart(nodeid=item.nodeid, location=item.location)
    reports = runtestprotocol(item, nextitem=nextitem, log=False)
    failed = [report for report in reports if report.when == "call" and report.failed]
    if failed and WINE_COULD_NOT_START_A_PROCESS in failed[0].longreprtext:
        # The first run's failure is kept with the rerun, whatever the second run does.
        item.user_properties.append(("rerun", f"Wine could not start a process {WINE_COULD_NOT_START_A_PROCESS}; "
                                              f"the first run's failure ended:\n{failed[0].longreprtext[-1500:]}"))
        reports = runtestprotocol(item, nextitem=nextitem, log=False)
    for report in reports:
        item.ihook.pytest_runtest_logreport(report=report)
    item.ihook.pytest_runtest_logfinish(nodeid=item.nodeid, location=item.location)
    return True


@pytest.fixture(scope="session")
def desktop():
    screen = Desktop()
    # A prefix of this file's own: files run side by side, and each stops its
    # prefix's server at its end.
    wine = WinePrefix(screen.env) if scenario().ON_WINE else None
    screen.wine = wine
    if wine:
        screen.env.update(wine.env)
    yield screen
    if wine:
        wine.stop()
    screen.close()


@pytest.fixture(scope="session")
def player():
    return Player()


@pytest.fixture(scope="session")
def player_wine(desktop, player):
    """The player's own Wine prefix (Wine refuses a prefix of another user)."""
    wine = WinePrefix(desktop.env, user=player)
    yield wine
    wine.stop()


@pytest.fixture
def installation(tmp_path):
    return new_installation(tmp_path)


@pytest.fixture
def shared_installation():
    """An installation that the player's account can use but not write to
    (see Installation); `editing()` opens it to the test for a moment."""
    root = Path(tempfile.mkdtemp(prefix="frontend-player-"))
    place = new_installation(root, shared=True)
    place.mod_dir.chmod(0o555)
    yield place
    place.mod_dir.chmod(0o755)
    shutil.rmtree(root, ignore_errors=True)


class FrontendRun:
    """One start of the real front end in an installation directory, in a
    process group of its own. `ended` is when it ended, as it happened."""

    def __init__(self, desktop, installation, executable, runner=(), wine=None, cwd=None, arguments=()):
        self.desktop = desktop
        self.installation = installation
        self.cwd = cwd or installation.dir
        self.executable = executable
        self.runner = list(runner)
        self.arguments = list(arguments)
        self.wine = wine
        self.output_path = installation.records / "frontend.out"
        self.process = None
        self.ended = None

    def start(self):
        env = self.installation.environment(dict(self.desktop.env, **(self.wine.env if self.wine else {})))
        command = self.runner + (["wine"] if scenario().ON_WINE else []) + [str(self.executable)] + self.arguments
        if self.wine and self.wine.user:
            # The build directory may be out of the account's reach.
            copy = self.installation.bin / Path(self.executable).name
            if not copy.exists():
                shutil.copy(self.executable, copy)
            command = self.wine.as_user(self.runner + ["wine", str(copy)] + self.arguments)
        with open(self.output_path, "wb") as output:
            self.started = time.time()
            self.process = subprocess.Popen(command, cwd=self.cwd, env=env, stdout=output,
                                            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                            start_new_session=True)
        threading.Thread(target=self._note_end, daemon=True).start()
        return self

    def _note_end(self):
        self.process.wait()
        self.ended = time.time()

    @property
    def output(self):
        return self.output_path.read_text(errors="replace")

    def windows(self):
        return self.desktop.visible_windows(self.process.pid)

    def wait_for_splash(self, timeout=None, title="^Yorvex$"):
        """The splash window's id, once it is on the screen and painted
        (`title`: a pattern of its name as xdotool reads it)."""
        timeout = timeout or scenario().START_TIMEOUT
        found = wait_until(lambda: matching(self.windows(), title) or self.process.poll() is not None,
                           timeout, what="the splash window")
        assert self.process.poll() is None, f"front end ended early:\n{self.output}"
        self.shown = time.time()
        window = found[0]
        time.sleep(0.3 * SLOWDOWN)  # let the first paint land
        return window

    def wait_for_exit(self, timeout=None):
        try:
            status = self.process.wait(timeout or scenario().EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the front end did not end; its windows: {self.windows()}\n"
                                 f"its output:\n{self.output[-2000:]}") from None
        wait_until(lambda: self.ended is not None, 5 * SLOWDOWN, what="the end to be noted")
        return status

    def wait_for_log_dialog(self, what="the log's error dialog"):
        """The ids of the toolkit's log dialogs, once one is on the screen."""
        return wait_until(lambda: matching(self.windows(), "Error$"), scenario().LOG_DIALOG_TIMEOUT, what=what)

    def log_dialog_text(self, dialog):
        """What one of the toolkit's log dialogs says: under Wine, its texts
        as the Windows API reads them; on Linux, GTK's message label, which
        Tab focuses and Ctrl+A selects, from the X selection."""
        if scenario().ON_WINE:
            found = inspect_window(self.desktop, self.wine, title=self.windows()[dialog])
            return "\n".join(child["text"] for child in found["children"])
        self.desktop.key("Tab", dialog)
        self.desktop.key("ctrl+a", dialog)
        return wait_until(self.desktop.selection, scenario().LOG_DIALOG_TIMEOUT, what="the dialog's text selected")

    def is_running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


@pytest.fixture
def run_frontend(desktop, installation):
    runs = []

    def start(executable=None, runner=(), place=None, wine=None, cwd=None, arguments=()):
        """Starts the front end (the short-wait build unless `executable`
        says) in `place` (the test's installation), or with `cwd` as its
        working directory when given, with `arguments` on its command line."""
        run = FrontendRun(desktop, place or installation, executable or scenario().FRONTEND_SHORT_WAIT, runner,
                          wine, cwd, arguments).start()
        runs.append(run)
        return run

    yield start
    stop_runs(runs)


def stop_runs(runs):
    """Stops the front ends of `runs`, then whatever stand-ins they left."""
    for run in runs:
        run.stop()
    for run in runs:
        run.installation.stop_stand_ins(dict(run.desktop.env, **(run.wine.env if run.wine else {})), run.wine)


@pytest.fixture
def splash(run_frontend):
    """A running front end showing its splash window: (run, window id)."""
    run = run_frontend()
    return run, run.wait_for_splash()
