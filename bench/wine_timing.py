"""Time to picture of a Windows program under Wine, measured one way for
every benchmark that needs it: in a fresh installation laid out as the tests
lay it out, with a 640x352 picture and the tests' Windows stand-in game,
from the end of the ten-second wait (the moment the program started the
game, "launched" in the stand-in's record: the process's creation as Wine
recorded it, plus ten seconds) to the first moment the window shows the
picture."""

import atexit
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from screen import Screen, peak_rss_mib
from support import REPO, SHIPPED_WAIT_S
from support.installation import Installation
from support.wine import WinePrefix

STANDIN_GAME = Path(os.environ.get("FRONTEND_BENCH_STANDIN_GAME",
                                   REPO / "build" / "windows" / "tests" / "standin" / "quake3.exe"))
WAIT_S = SHIPPED_WAIT_S
WORK = Path(tempfile.mkdtemp(prefix="frontend-bench-windows-"))
atexit.register(shutil.rmtree, WORK, ignore_errors=True)

__all__ = ["WORK", "time_to_picture", "stripped", "WineScreen"]


def stripped(program, name):
    """A stripped copy of a Windows program, as a release zip holds it."""
    copy = WORK / name
    shutil.copy(program, copy)
    subprocess.run(["x86_64-w64-mingw32-strip", copy], check=True)
    return copy


def installation(picture=None):
    """A fresh installation with the Windows stand-in game and the 640x352
    picture (or `picture`'s bytes)."""
    place = Installation(tempfile.mkdtemp(dir=WORK), windows_game=STANDIN_GAME)
    if picture is None:
        place.set_picture(640, 352)
    else:
        place.picture.write_bytes(picture)
    return place


def time_to_picture(screen, program, env, title="Yorvex", arguments=(), memory=None):
    """Seconds from the end of the wait to the picture; appends the
    process's peak memory in MiB to `memory`."""
    place = installation()
    process = subprocess.Popen(["wine", program, *arguments], cwd=place.dir, env=place.environment(env),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        shown = screen.wait_for_picture(process, title, 640, 352, timeout=90)
        if memory is not None:
            # wine turns into the Windows process itself (same process id).
            time.sleep(0.5)
            memory.append(peak_rss_mib(process.pid))
    finally:
        process.kill()
        process.wait()
    (start,) = place.starts_of("quake3.exe")
    return shown - (start["launched"] + WAIT_S)


class WineScreen(Screen):
    """The benchmarks' screen with a fresh Wine prefix on it, its server
    and services up; `env` runs programs in it. close() ends both."""

    def __init__(self):
        super().__init__()
        self.wine = WinePrefix(self.desktop.env)
        self.env = self.wine.env

    def close(self):
        self.wine.stop()
        self.desktop.close()
