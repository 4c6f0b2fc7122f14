"""The other ways the scenarios run the front end: the Windows program under
Wine (a prefix of the tests' own, the Windows view of paths, the window read
back through the Windows API) and the player's account without root's
privileges."""

import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time
from pathlib import Path, PureWindowsPath

from desktop import wait_until
from scenario import ON_WINE, SLOWDOWN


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
        for key, name, value in registry:
            subprocess.run(self.as_user(["wine", "reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value,
                                         "/f"]),
                           env=run_env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=600)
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

    def env(self, base):
        """`base` with the account's own home, as a login would set it."""
        return dict(base, HOME=self.home, USER=self.name, LOGNAME=self.name)


def without_privileges(command):
    """Runs a command as root but without the capabilities that let root read
    and write any file regardless of its mode."""
    if os.geteuid() != 0:
        return command
    dropped = "-dac_override,-dac_read_search"
    return ["setpriv", f"--inh-caps={dropped}", f"--bounding-set={dropped}", "--"] + command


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


def inspect_window(desktop, wine=None):
    """The splash window as the Windows API reports it (tests/windows/inspect_window.cpp),
    in the test file's Wine prefix or in `wine`'s."""
    env = dict(desktop.env, **wine.env) if wine else desktop.env
    result = subprocess.run(["wine", os.environ["FRONTEND_INSPECT_WINDOW_EXE"], "Yorvex"], env=env,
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


def wait_for_the_interpreter(installation, desktop):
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
        wait_until(lambda: inspect_window(desktop)["enabled"], 30 * SLOWDOWN, what="the window to take input")
    else:
        time.sleep(0.2 * SLOWDOWN)  # GTK shows no sign of it outside the program
