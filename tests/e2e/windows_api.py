"""The Windows program's view under Wine: its window read back through the
Windows API (tests/inspector/inspect_window.cpp), and where Windows keeps an
account's copy of a file of a protected installation."""

import json
import os
import shutil
import subprocess
import time
from pathlib import Path, PureWindowsPath

from support import SLOWDOWN
from support.wine import windows_path


def virtual_store_copy(wine, path):
    """Where Windows keeps an account's copy of a file of a protected
    installation: the full path without its drive, below VirtualStore."""
    without_drive = PureWindowsPath(windows_path(path)).parts[1:]
    return wine.local_app_data().joinpath("VirtualStore", *without_drive)


def inspect_window(desktop, wine=None, title="Yorvex"):
    """The splash window (or the top-level window of another title) as the
    Windows API reports it, in the test file's Wine prefix or in `wine`'s."""
    env = dict(desktop.env, **wine.env) if wine else desktop.env
    ascii_title = json.dumps(title)[1:-1]
    program = os.environ["FRONTEND_INSPECT_WINDOW_EXE"]
    if wine and wine.user:
        # The clone may lie where only root can look (a private temporary
        # directory): another account runs its own copy, in its prefix.
        copy = Path(wine.prefix) / "inspect_window.exe"
        if not copy.exists():
            shutil.copy(program, copy)
            copy.chmod(0o755)
        program = str(copy)
    command = ["wine", program, ascii_title]
    # The inspector ends with 1 when no window has the title. Once, on a busy
    # machine, it found none for a window the X server already showed: it is
    # asked a few times.
    for attempt in range(3):
        result = subprocess.run(wine.as_user(command) if wine else command, env=env,
                                capture_output=True, text=True, timeout=120 * SLOWDOWN)
        if result.returncode != 1:
            break
        time.sleep(SLOWDOWN)
    assert result.returncode == 0, f"the inspector ended with {result.returncode}: {result.stderr}"
    return json.loads(result.stdout)
