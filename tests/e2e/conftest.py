"""Fixtures of the end-to-end scenarios: one X server per run, and per test a
game installation directory, stand-ins for the game and the browser opener,
and the real front end: the Linux program, or the Windows one under Wine
(FRONTEND_PLATFORM=wine)."""

import contextlib
import os
import signal
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

import pytest

HERE = Path(__file__).resolve().parent
# The helpers shared with the benchmarks and scripts, and the picture corpus
# (valid and damaged BMPs) shared with the picture tests.
sys.path[:0] = [str(HERE.parent / "support"), str(HERE.parent / "picture")]

from accounts import Player  # noqa: E402
from bmp import bmp24  # noqa: E402
from desktop import Desktop, matching, wait_until  # noqa: E402
from records import records_of  # noqa: E402
from scenario import (EXIT_TIMEOUT, FRONTEND_SHORT_WAIT, LOG_DIALOG_TIMEOUT, ON_WINE, PICTURE_SIZE,  # noqa: E402
                      SLOWDOWN, START_TIMEOUT)
from wine import Wine, inspect_window, processes_of  # noqa: E402
from windows import windows_path  # noqa: E402


@pytest.fixture(scope="session")
def desktop():
    screen = Desktop()
    wine = Wine(screen.env, os.environ.get("FRONTEND_WINEPREFIX")) if ON_WINE else None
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
    wine = Wine(desktop.env, user=player)
    yield wine
    wine.stop()


class Installation:
    """A game installation directory with stand-ins for the game and the opener.

    As root, `shared` makes it one that another account can use: readable
    throughout, with records it may write, but the installation itself
    still root's, as under Program Files."""

    def __init__(self, root, shared=False):
        self.dir = root / "game"
        self.mod_dir = self.dir / "vostrelan"
        self.mod_dir.mkdir(parents=True)
        self.picture = self.mod_dir / "yorvex1.bmp"
        self.marker = self.mod_dir / "yorvex.cfg"
        self.bin = root / "bin"
        self.bin.mkdir()
        self.records = root / "records"
        self.records.mkdir()
        if shared:
            for directory in (root, self.dir, self.mod_dir, self.bin):
                directory.chmod(0o755)
            self.records.chmod(0o1777)
        self.env = {"STANDIN_RECORDS": str(self.records),
                    "STANDIN_RECORDS_WINDOWS": windows_path(self.records)}
        shutil.copy(HERE / "standin.py", self.bin / "xdg-open")
        if ON_WINE:
            # Windows finds a program in the working directory.
            self.game = self.dir / "quake3.exe"
            shutil.copy(os.environ["FRONTEND_STANDIN_GAME_EXE"], self.game)
        else:
            self.game = self.bin / "quake3.exe"
            shutil.copy(HERE / "standin.py", self.game)

    @contextlib.contextmanager
    def editing(self):
        """The mod directory made writable for its owner while the test
        prepares it (a test that does not run as root owns it)."""
        mode = self.mod_dir.stat().st_mode & 0o7777
        self.mod_dir.chmod(mode | 0o200)
        try:
            yield self
        finally:
            self.mod_dir.chmod(mode)

    def set_picture(self, width, height, **options):
        self.picture.write_bytes(bmp24(width, height, **options))
        self.picture.chmod(0o644)

    def remove_game(self):
        self.game.unlink()

    def records_of(self, program, event):
        """The stand-in's records of one kind, "start" or "end" (tests/support/records.py)."""
        return records_of(self.records, program, event)

    def starts_of(self, program):
        return self.records_of(program, "start")

    def stop_stand_ins(self, env, wine=None):
        """Stops the stand-ins that may still run (a lingering game outlives
        the front end, as the real one would), by their recorded process ids,
        as long as such a process is still one of this installation's."""
        still_running = processes_of(self)
        for program in ("quake3.exe", "xdg-open"):
            for start in self.starts_of(program):
                if "windows_pid" in start:
                    if self.env.get("STANDIN_LINGER_QUAKE3"):
                        kill = ["wine", "taskkill", "/f", "/pid", str(start["windows_pid"])]
                        subprocess.run(wine.as_user(kill) if wine else kill, env=env, check=False,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                elif start["pid"] in still_running:
                    try:
                        os.kill(start["pid"], signal.SIGKILL)
                    except ProcessLookupError:
                        pass


@pytest.fixture
def installation(tmp_path):
    place = Installation(tmp_path)
    place.set_picture(*PICTURE_SIZE)
    return place


@pytest.fixture
def shared_installation():
    """An installation that the player's account can use but not write to
    (see Installation); `editing()` opens it to the test for a moment."""
    root = Path(tempfile.mkdtemp(prefix="frontend-player-"))
    place = Installation(root, shared=True)
    place.set_picture(*PICTURE_SIZE)
    place.mod_dir.chmod(0o555)
    yield place
    place.mod_dir.chmod(0o755)
    shutil.rmtree(root, ignore_errors=True)


class FrontendRun:
    """One start of the real front end in an installation directory, in a
    process group of its own. `ended` is when it ended, as it happened."""

    def __init__(self, desktop, installation, executable, runner=(), wine=None, cwd=None):
        self.desktop = desktop
        self.installation = installation
        self.cwd = cwd or installation.dir
        self.executable = executable
        self.runner = list(runner)
        self.wine = wine
        self.output_path = installation.records / "frontend.out"
        self.process = None
        self.ended = None

    def start(self):
        env = dict(self.desktop.env, **self.installation.env)
        if self.wine:
            env.update(self.wine.env)
        env["PATH"] = f"{self.installation.bin}:{env['PATH']}"
        command = self.runner + (["wine"] if ON_WINE else []) + [str(self.executable)]
        if self.wine and self.wine.user:
            # The build directory may be out of the account's reach.
            copy = self.installation.bin / Path(self.executable).name
            if not copy.exists():
                shutil.copy(self.executable, copy)
            command = self.wine.as_user(self.runner + ["wine", str(copy)])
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
        timeout = timeout or START_TIMEOUT
        found = wait_until(lambda: matching(self.windows(), title) or self.process.poll() is not None,
                           timeout, what="the splash window")
        assert self.process.poll() is None, f"front end ended early:\n{self.output}"
        self.shown = time.time()
        window = found[0]
        time.sleep(0.3 * SLOWDOWN)  # let the first paint land
        return window

    def wait_for_exit(self, timeout=None):
        try:
            status = self.process.wait(timeout or EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the front end did not end; its windows: {self.windows()}\n"
                                 f"its output:\n{self.output[-2000:]}") from None
        wait_until(lambda: self.ended is not None, 5 * SLOWDOWN, what="the end to be noted")
        return status

    def wait_for_log_dialog(self, what="the log's error dialog"):
        """The ids of the toolkit's log dialogs, once one is on the screen."""
        return wait_until(lambda: matching(self.windows(), "Error$"), LOG_DIALOG_TIMEOUT, what=what)

    def log_dialog_text(self, dialog):
        """What one of the toolkit's log dialogs says: under Wine, its texts
        as the Windows API reads them; on Linux, GTK's message label, which
        Tab focuses and Ctrl+A selects, from the X selection."""
        if ON_WINE:
            found = inspect_window(self.desktop, self.wine, title=self.windows()[dialog])
            return "\n".join(child["text"] for child in found["children"])
        self.desktop.key("Tab", dialog)
        self.desktop.key("ctrl+a", dialog)
        return wait_until(self.desktop.selection, LOG_DIALOG_TIMEOUT, what="the dialog's text selected")

    def is_running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


@pytest.fixture
def run_frontend(desktop, installation):
    runs = []

    def start(executable=FRONTEND_SHORT_WAIT, runner=(), place=None, wine=None, cwd=None):
        """Starts the front end in `place` (the test's installation), or with
        `cwd` as its working directory when given."""
        run = FrontendRun(desktop, place or installation, executable, runner, wine, cwd).start()
        runs.append(run)
        return run

    yield start
    for run in runs:
        run.stop()
    for run in runs:
        run.installation.stop_stand_ins(dict(desktop.env, **(run.wine.env if run.wine else {})), run.wine)


@pytest.fixture
def splash(run_frontend):
    """A running front end showing its splash window: (run, window id)."""
    run = run_frontend()
    return run, run.wait_for_splash()
