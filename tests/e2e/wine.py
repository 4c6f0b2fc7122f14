"""The Windows program under Wine: a prefix of the tests' own, the window
read back through the Windows API, and the processes of an installation."""

import json
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path, PureWindowsPath

from desktop import wait_until
from scenario import ON_WINE, SLOWDOWN
from windows import wine_environment, windows_path


class Wine:
    """A Wine prefix readied for the scenarios, with its server and services
    kept running until the test file ends: the first program of a cold
    prefix waits for Wine to start them, and no scenario should pay for
    that. `user` runs it for that account (root makes the account's prefix);
    `registry` holds (key, name, value) string values set before any
    scenario runs."""

    def __init__(self, display_env, prefix=None, user=None, registry=()):
        self.user = user
        self.made_here = prefix is None
        if prefix is None:
            prefix = tempfile.mkdtemp(prefix="frontend-wine-")
            if user:
                os.chown(prefix, user.uid, user.gid)
        self.prefix = prefix
        self.env = wine_environment(prefix)
        if user:
            self.env.update(HOME=user.home, USER=user.name, LOGNAME=user.name)
        self._display_env = display_env
        run_env = dict(display_env, **self.env)
        # Returns once the server listens; it then stays until stop().
        subprocess.run(self.as_user(["wineserver", "--persistent"]), env=run_env, check=False, timeout=60 * SLOWDOWN)
        subprocess.run(self.as_user(["wineboot", "--init"]), env=run_env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600 * SLOWDOWN)
        for key, name, value in registry:
            subprocess.run(self.as_user(["wine", "reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value,
                                         "/f"]),
                           env=run_env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=600 * SLOWDOWN)
        # Services (and the desktop window's process) come up with the first
        # program that needs them; start them now, outside any scenario.
        subprocess.run(self.as_user(["wine", "cmd", "/c", "exit"]), env=run_env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600 * SLOWDOWN)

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


def virtual_store_copy(wine, path):
    """Where Windows keeps an account's copy of a file of a protected
    installation: the full path without its drive, below VirtualStore."""
    without_drive = PureWindowsPath(windows_path(path)).parts[1:]
    return wine.local_app_data().joinpath("VirtualStore", *without_drive)


def inspect_window(desktop, wine=None, title="Yorvex"):
    """The splash window (or the top-level window of another title) as the
    Windows API reports it (tests/windows/inspect_window.cpp), in the test
    file's Wine prefix or in `wine`'s."""
    env = dict(desktop.env, **wine.env) if wine else desktop.env
    ascii_title = json.dumps(title)[1:-1]
    command = ["wine", os.environ["FRONTEND_INSPECT_WINDOW_EXE"], ascii_title]
    result = subprocess.run(wine.as_user(command) if wine else command, env=env,
                            capture_output=True, text=True, timeout=120 * SLOWDOWN)
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def processes_of(installation):
    """Process ids with their command lines, of the processes started for
    this installation: they carry its records directory in their
    environment. A recorded process id alone may by now belong to another
    program."""
    marker = f"STANDIN_RECORDS={installation.records}".encode()
    found = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environment = (entry / "environ").read_bytes().split(b"\0")
            command = (entry / "cmdline").read_bytes()
        except OSError:
            continue
        if marker in environment:
            found[int(entry.name)] = command
    return found


def wait_for_the_interpreter(installation, desktop, title="Yorvex"):
    """The window takes no input until the command interpreter has ended and
    the toolkit has given the input back. Under Wine that is cmd, start and
    Wine's browser launcher, which waits for the opener; on Linux the shell,
    which puts the opener in the background and ends."""
    if ON_WINE:
        def interpreter_running():
            return any(name in command.lower() for command in processes_of(installation).values()
                       for name in (b"cmd.exe", b"start.exe", b"winebrowser"))
    else:
        def interpreter_running():
            return any(command.startswith(b"/bin/sh\0-c\0xdg-open")
                       for command in processes_of(installation).values())

    wait_until(lambda: not interpreter_running(), 30 * SLOWDOWN, what="the command interpreter to end")
    # The toolkit gives the window its input back a moment later.
    if ON_WINE:
        wait_until(lambda: inspect_window(desktop, title=title)["enabled"], 30 * SLOWDOWN,
                   what="the window to take input")
    else:
        time.sleep(0.2 * SLOWDOWN)  # GTK shows no sign of it outside the program
