"""Fixtures of the end-to-end scenarios: one X server per run, and per test a
game installation directory, stand-ins for the game and the browser opener,
and the real front end: the Linux program, or the Windows one under Wine
(FRONTEND_PLATFORM=wine)."""

import contextlib
import json
import os
import pwd
import signal
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path, PureWindowsPath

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
    wine = Wine(screen.env, os.environ.get("FRONTEND_WINEPREFIX")) if ON_WINE else None
    screen.wine = wine
    if wine:
        screen.env.update(wine.env)
    yield screen
    if wine:
        wine.stop()
    screen.close()


class Wine:
    """A Wine prefix readied for the scenarios, with its server and services
    kept running until the test file ends: the first program of a cold
    prefix waits for Wine to start them, and no scenario should pay for
    that. `user` runs it for that account (root makes the account's prefix)."""

    def __init__(self, display_env, prefix=None, user=None):
        self.user = user
        self.made_here = prefix is None
        if prefix is None:
            prefix = tempfile.mkdtemp(prefix="frontend-wine-")
            if user:
                os.chown(prefix, user.uid, user.gid)
        self.prefix = prefix
        self.env = dict(WINEPREFIX=prefix, WINEDEBUG="-all",
                        # no offers to install .NET or a browser engine
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        if user:
            self.env.update(HOME=user.home, USER=user.name, LOGNAME=user.name)
        self._display_env = display_env
        run_env = dict(display_env, **self.env)
        # Returns once the server listens; it then stays until stop().
        subprocess.run(self.as_user(["wineserver", "--persistent"]), env=run_env, check=False, timeout=60)
        subprocess.run(self.as_user(["wineboot", "--init"]), env=run_env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
        # Services (and the desktop window's process) come up with the first
        # program that needs them; start them now, outside any scenario.
        subprocess.run(self.as_user(["wine", "cmd", "/c", "exit"]), env=run_env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)

    def as_user(self, command):
        return self.user.command(command) if self.user else command

    def local_app_data(self):
        """The Unix path of the user's local application data folder."""
        users = [path for path in (Path(self.prefix) / "drive_c" / "users").iterdir()
                 if path.name != "Public"]
        assert len(users) == 1, users
        return users[0] / "AppData" / "Local"

    def stop(self):
        # The server's own way of ending itself and every process of the prefix.
        subprocess.run(self.as_user(["wineserver", "--kill"]), env=dict(self._display_env, **self.env),
                       check=False)
        if self.made_here:
            shutil.rmtree(self.prefix, ignore_errors=True)


class Player:
    """An account without root's privileges, to run the front end the way a
    player's standard account does: file modes apply to it. As root this is
    the account that scripts/test makes (FRONTEND_PLAYER_ACCOUNT); otherwise
    the caller already is such an account."""

    def __init__(self):
        if os.geteuid() == 0:
            account = pwd.getpwnam(os.environ.get("FRONTEND_PLAYER_ACCOUNT", "frontend-player"))
        else:
            account = pwd.getpwuid(os.geteuid())
        self.name, self.uid, self.gid, self.home = account.pw_name, account.pw_uid, account.pw_gid, account.pw_dir
        self.switch = os.geteuid() == 0

    def command(self, command):
        if not self.switch:
            return command
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--clear-groups", "--"] + command


def without_privileges(command):
    """Runs a command as root but without the capabilities that let root read
    and write any file regardless of its mode."""
    if os.geteuid() != 0:
        return command
    dropped = "-dac_override,-dac_read_search"
    return ["setpriv", f"--inh-caps={dropped}", f"--bounding-set={dropped}", "--"] + command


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

    def starts_of(self, program):
        """The stand-in's starts, in order: argv, cwd, pid, "time" (its first
        instruction) and "launched" (when the front end started it)."""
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
            when, launched, pid, command_line, directory = line.split("\t")
            starts.append({"command_line": command_line, "argv": command_line.split(" ")[1:],
                           "cwd": unix_path(directory), "time": float(when), "launched": float(launched),
                           "windows_pid": int(pid)})
        return starts

    def stop_stand_ins(self, env, wine=None):
        """Stops the stand-ins that may still run (a lingering game outlives
        the front end, as the real one would), by their recorded process ids."""
        for program in ("quake3.exe", "xdg-open"):
            for start in self.starts_of(program):
                if "windows_pid" in start:
                    if self.env.get("STANDIN_LINGER_QUAKE3"):
                        kill = ["wine", "taskkill", "/f", "/pid", str(start["windows_pid"])]
                        subprocess.run(wine.as_user(kill) if wine else kill, env=env, check=False,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                else:
                    try:
                        os.kill(start["pid"], signal.SIGKILL)
                    except ProcessLookupError:
                        pass


def virtual_store_copy(wine, path):
    """Where Windows keeps an account's copy of a file of a protected
    installation: the full path without its drive, below VirtualStore."""
    without_drive = PureWindowsPath(windows_path(path)).parts[1:]
    return wine.local_app_data().joinpath("VirtualStore", *without_drive)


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


@pytest.fixture
def shared_installation():
    """An installation that the player's account can use but not write to
    (see Installation); `editing()` opens it to the test for a moment."""
    root = Path(tempfile.mkdtemp(prefix="frontend-player-"))
    place = Installation(root, shared=True)
    place.set_picture(640, 352)
    place.mod_dir.chmod(0o555)
    yield place
    place.mod_dir.chmod(0o755)
    shutil.rmtree(root, ignore_errors=True)


class FrontendRun:
    """One start of the real front end in an installation directory, in a
    process group of its own. `ended` is when it ended, as it happened."""

    def __init__(self, desktop, installation, executable, runner=(), wine=None):
        self.desktop = desktop
        self.installation = installation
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
            self.process = subprocess.Popen(command, cwd=self.installation.dir, env=env, stdout=output,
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
        try:
            status = self.process.wait(timeout or 20 * SLOWDOWN)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the front end did not end; its windows: {self.windows()}\n"
                                 f"its output:\n{self.output[-2000:]}") from None
        wait_until(lambda: self.ended is not None, 5, what="the end to be noted")
        return status

    def is_running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


@pytest.fixture
def run_frontend(desktop, installation):
    runs = []

    def start(executable=FRONTEND_SHORT_WAIT, runner=(), place=None, wine=None):
        run = FrontendRun(desktop, place or installation, executable, runner, wine).start()
        runs.append(run)
        return run

    yield start
    for run in runs:
        run.stop()
    for run in runs:
        run.installation.stop_stand_ins(dict(desktop.env, **(run.wine.env if run.wine else {})), run.wine)


def inspect_window(desktop):
    """The splash window as the Windows API reports it (tests/windows/inspect_window.cpp)."""
    result = subprocess.run(["wine", os.environ["FRONTEND_INSPECT_WINDOW_EXE"], "Yorvex"], env=desktop.env,
                            capture_output=True, text=True, timeout=120 * SLOWDOWN)
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def wait_for_the_interpreter(installation, desktop):
    """The window takes no input until the command interpreter has ended and
    the toolkit has given the input back. Under Wine that is cmd, start and
    Wine's browser launcher, which waits for the opener; on Linux the shell
    has ended by the time the opener runs.
    Only processes of this installation count: they carry its records
    directory in their environment."""
    if not ON_WINE:
        return
    marker = f"STANDIN_RECORDS={installation.records}".encode()

    def interpreter_running():
        for entry in Path("/proc").iterdir():
            try:
                environment = (entry / "environ").read_bytes().split(b"\0")
                command = (entry / "cmdline").read_bytes().lower()
            except OSError:
                continue
            if marker in environment and any(name in command for name in (b"cmd.exe", b"start.exe",
                                                                          b"winebrowser")):
                return True
        return False

    wait_until(lambda: not interpreter_running(), 30 * SLOWDOWN, what="the command interpreter to end")
    # The toolkit gives the window its input back a moment later.
    wait_until(lambda: inspect_window(desktop)["enabled"], 30 * SLOWDOWN, what="the window to take input")


@pytest.fixture
def splash(run_frontend):
    """A running front end showing its splash window: (run, window id)."""
    run = run_frontend()
    return run, run.wait_for_splash()
