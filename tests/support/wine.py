"""Running the Windows programs under Wine: the environment of a prefix, a
prefix readied and stopped, and the Windows view of a Unix path. (The
stand-ins are in tests/standins/, the window inspector in tests/inspector/.)"""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from support import SLOWDOWN


# How a failed launch reads when Wine's own start of the new process failed
# (STATUS_INTERNAL_ERROR: the process ended before it was running), which
# no program under Wine can prevent.
WINE_COULD_NOT_START_A_PROCESS = "(error 1359: Internal error.)"


def wine_environment(prefix, **extra):
    """Variables for Wine programs in `prefix`, quiet, and with no offers to
    install .NET or a browser engine."""
    return dict(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", **extra)


def windows_path(path):
    """A Unix path as Wine's Z: drive shows it."""
    return "Z:" + str(path).replace("/", "\\")


def unix_path(path):
    assert path[:2].upper() == "Z:", path
    return path[2:].replace("\\", "/")


class WinePrefix:
    """A Wine prefix with its server and services kept running until stop():
    the first program of a cold prefix waits for Wine to start them, and no
    measured or tested start should pay for that. `prefix` None makes a
    fresh one that stop() removes; `user` runs it for that account (root
    makes the account's prefix); `registry` holds (key, name, value) values set
    before any program runs (a string, or a number as a DWORD). `env` has the display and the
    prefix's variables."""

    def __init__(self, display_env, prefix=None, user=None, registry=()):
        self.user = user
        self.made_here = prefix is None
        if prefix is None:
            prefix = tempfile.mkdtemp(prefix="frontend-wine-")
            if user:
                os.chown(prefix, user.uid, user.gid)
        self.prefix = prefix
        self.env = dict(display_env, **wine_environment(prefix))
        if user:
            self.env = user.env(self.env)
        # Returns once the server listens; it then stays until stop().
        subprocess.run(self.as_user(["wineserver", "--persistent"]), env=self.env, check=False,
                       timeout=60 * SLOWDOWN)
        self.run(["wineboot", "--init"], check=True)
        for key, name, value in registry:
            kind = "REG_DWORD" if isinstance(value, int) else "REG_SZ"
            self.run(["wine", "reg", "add", key, "/v", name, "/t", kind, "/d", str(value), "/f"], check=True)
        # Services (and the desktop window's process) come up with the first
        # program that needs them; start them now.
        self.run(["wine", "cmd", "/c", "exit"], check=False)

    def as_user(self, command):
        return self.user.command(command) if self.user else command

    def run(self, command, check):
        subprocess.run(self.as_user(command), env=self.env, check=check, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=600 * SLOWDOWN)

    def local_app_data(self):
        """The Unix path of the user's local application data folder."""
        users = [path for path in (Path(self.prefix) / "drive_c" / "users").iterdir() if path.name != "Public"]
        assert len(users) == 1, users
        return users[0] / "AppData" / "Local"

    def stop(self):
        # The server's own way of ending itself and every process of the prefix.
        subprocess.run(self.as_user(["wineserver", "--kill"]), env=self.env, check=False)
        if self.made_here:
            shutil.rmtree(self.prefix, ignore_errors=True)
