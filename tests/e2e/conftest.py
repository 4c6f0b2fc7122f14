"""Fixtures of the end-to-end scenarios: one X server per run, and per test a
game installation directory, stand-ins on PATH and the real front end."""

import json
import os
import shutil
import subprocess
import time
from pathlib import Path

import pytest

from bmp import bmp24
from desktop import Desktop, matching, wait_until

HERE = Path(__file__).resolve().parent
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
    yield screen
    screen.close()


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
        self.env = {"STANDIN_RECORDS": str(self.records)}
        for program in ("quake3.exe", "xdg-open"):
            shutil.copy(HERE / "standin.py", self.bin / program)

    def set_picture(self, width, height, **options):
        self.picture.write_bytes(bmp24(width, height, **options))

    def remove_stand_in(self, program):
        (self.bin / program).unlink()

    def starts_of(self, program):
        path = self.records / (program + ".jsonl")
        if not path.exists():
            return []
        return [json.loads(line) for line in path.read_text().splitlines()]


@pytest.fixture
def installation(tmp_path):
    place = Installation(tmp_path)
    place.set_picture(640, 352)
    return place


class FrontendRun:
    """One start of the real front end in an installation directory."""

    def __init__(self, desktop, installation, executable):
        self.desktop = desktop
        self.installation = installation
        self.executable = executable
        self.output_path = installation.records / "frontend.out"
        self.process = None

    def start(self):
        env = dict(self.desktop.env, **self.installation.env)
        env["PATH"] = f"{self.installation.bin}:{env['PATH']}"
        prefix = os.environ.get("FRONTEND_TEST_RUNNER", "").split()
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

    def start(executable=FRONTEND_SHORT_WAIT):
        run = FrontendRun(desktop, installation, executable).start()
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
