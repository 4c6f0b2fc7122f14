"""Fixtures of the end-to-end scenarios: one X server per run, and per test a
game installation directory, stand-ins for the game and the browser opener,
and the real front end: the Linux program, or the Windows one under Wine
(FRONTEND_PLATFORM=wine)."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import pytest

from bmp import bmp24
from desktop import Desktop, matching, wait_until

HERE = Path(__file__).resolve().parent
# The picture corpus (valid and damaged BMPs) is shared with the picture tests.
sys.path.insert(0, str(HERE.parent / "picture"))
PLATFORM = os.environ.get("FRONTEND_PLATFORM", "linux")
ON_WINE = PLATFORM == "wine"
FRONTEND = os.environ["FRONTEND_EXE"]
FRONTEND_SHORT_WAIT = os.environ["FRONTEND_SHORT_WAIT_EXE"]
SHORT_WAIT_S = int(os.environ["FRONTEND_SHORT_WAIT_MS"]) / 1000
WEB_PAGE_ADDRESS = f"http://{os.environ['FRONTEND_WEB_HOST']}/yorvex"
# Slow runners (valgrind, sanitizers) stretch every time limit by this factor.
SLOWDOWN = float(os.environ.get("FRONTEND_TEST_SLOWDOWN", "1"))

GAME_COMMAND_LINE = ("quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 "
                     "+set fs_game vostrelan +set r_fullscreen 1")
MARKER_TEXT = b"// Temporary file created by frontend, do not remove\r\n"


@pytest.fixture(scope="session")
def desktop():
    screen = Desktop()
    if ON_WINE:
        start_wine(screen)
    yield screen
    if ON_WINE:
        subprocess.run(["wineserver", "-k"], env=screen.env, check=False)
    screen.close()


def start_wine(screen):
    """Points the desktop's environment at a Wine prefix made for this run
    (FRONTEND_WINEPREFIX, shared by the run's test files) and readies it:
    the first start in a fresh prefix takes a while."""
    prefix = os.environ.get("FRONTEND_WINEPREFIX") or tempfile.mkdtemp(prefix="frontend-wine-")
    screen.env.update(WINEPREFIX=prefix, WINEDEBUG="-all",
                      # no offers to install .NET or a browser engine
                      WINEDLLOVERRIDES="mscoree,mshtml=")
    subprocess.run(["wineboot", "--init"], env=screen.env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    subprocess.run(["wineserver", "-w"], env=screen.env, check=False, timeout=600)


class Installation:
    """A game installation directory with stand-ins for the game and the opener."""

    def __init__(self, root):
        self.dir = root / "game"
        self.mod_dir = self.dir / "vostrelan"
        self.mod_dir.mkdir(parents=True)
        self.picture = self.mod_dir / "yorvex1.bmp"
        self.marker = self.mod_dir / "yorvex.cfg"
        self.bin = root / "bin"
        self.bin.mkdir()
        self.records = root / "records"
        self.records.mkdir()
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

    def set_picture(self, width, height, **options):
        self.picture.write_bytes(bmp24(width, height, **options))

    def remove_game(self):
        self.game.unlink()

    def starts_of(self, program):
        if ON_WINE and program == "quake3.exe":
            return self._windows_game_starts()
        path = self.records / (program + ".jsonl")
        if not path.exists():
            return []
        return [json.loads(line) for line in path.read_text().splitlines()]

    def _windows_game_starts(self):
        path = self.records / "quake3.exe.log"
        if not path.exists():
            return []
        starts = []
        for line in path.read_bytes().decode().splitlines():
            when, command_line, directory = line.split("\t")
            starts.append({"command_line": command_line, "argv": command_line.split(" ")[1:],
                           "cwd": unix_path(directory), "time": float(when)})
        return starts


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def unix_path(path):
    assert path[:2].upper() == "Z:", path
    return path[2:].replace("\\", "/")


@pytest.fixture
def installation(tmp_path):
    place = Installation(tmp_path)
    place.set_picture(640, 352)
    return place


class FrontendRun:
    """One start of the real front end in an installation directory."""

    def __init__(self, desktop, installation, executable, runner=()):
        self.desktop = desktop
        self.installation = installation
        self.executable = executable
        self.runner = list(runner)
        self.output_path = installation.records / "frontend.out"
        self.process = None

    def start(self):
        env = dict(self.desktop.env, **self.installation.env)
        env["PATH"] = f"{self.installation.bin}:{env['PATH']}"
        prefix = ["wine"] if ON_WINE else self.runner
        with open(self.output_path, "wb") as output:
            self.started = time.time()
            self.process = subprocess.Popen(prefix + [self.executable], cwd=self.installation.dir,
                                            env=env, stdout=output, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL)
        return self

    @property
    def output(self):
        return self.output_path.read_text(errors="replace")

    def windows(self):
        return self.desktop.visible_windows(self.process.pid)

    def wait_for_splash(self, timeout=None):
        """The splash window's id, once it is on the screen and painted."""
        timeout = timeout or (SHORT_WAIT_S + 20) * SLOWDOWN
        found = wait_until(lambda: matching(self.windows(), "^Yorvex$") or self.process.poll() is not None,
                           timeout, what="the splash window")
        assert self.process.poll() is None, f"front end ended early:\n{self.output}"
        self.shown = time.time()
        window = found[0]
        time.sleep(0.3 * SLOWDOWN)  # let the first paint land
        return window

    def wait_for_exit(self, timeout=None):
        return self.process.wait(timeout or 20 * SLOWDOWN)

    def is_running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@pytest.fixture
def run_frontend(desktop, installation):
    runs = []

    def start(executable=FRONTEND_SHORT_WAIT, runner=()):
        run = FrontendRun(desktop, installation, executable, runner).start()
        runs.append(run)
        return run

    yield start
    for run in runs:
        run.stop()
    # a lingering stand-in game outlives the front end, as the real one would
    subprocess.run(["pkill", "-f", str(installation.bin)], check=False)


@pytest.fixture
def splash(run_frontend):
    """A running front end showing its splash window: (run, window id)."""
    run = run_frontend()
    return run, run.wait_for_splash()
