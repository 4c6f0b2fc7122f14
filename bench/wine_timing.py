"""Time to picture of a Windows program under Wine, measured one way for
every benchmark that needs it: in a fresh installation with a 640x352
picture and the stand-in game, from the end of the ten-second wait (the
moment the program started the game, as the stand-in's record says, plus ten
seconds) to the first moment the window shows the picture."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "tests" / "support"))
sys.path.insert(0, str(REPO / "bench"))
from bmp import bmp24  # noqa: E402
from records import records_of  # noqa: E402
from screen import Screen, peak_rss_mib  # noqa: E402
from windows import wine_environment, windows_path  # noqa: E402

STANDIN_GAME = Path(os.environ.get("FRONTEND_BENCH_STANDIN_GAME",
                                   REPO / "build" / "windows" / "tests" / "standin" / "quake3.exe"))
WAIT_S = 10.0
WORK = Path(tempfile.mkdtemp(prefix="frontend-bench-windows-"))

__all__ = ["Screen", "WORK", "time_to_picture", "wine_prefix", "close_wine"]


def time_to_picture(screen, program, env, title="Yorvex", arguments=(), memory=None):
    """Seconds from the end of the wait to the picture; appends the
    process's peak memory in MiB to `memory`."""
    place = Path(tempfile.mkdtemp(dir=WORK))
    (place / "vostrelan").mkdir()
    (place / "vostrelan" / "yorvex1.bmp").write_bytes(bmp24(640, 352))
    shutil.copy(STANDIN_GAME, place / "quake3.exe")
    run_env = dict(env, STANDIN_RECORDS_WINDOWS=windows_path(place))
    process = subprocess.Popen(["wine", program, *arguments], cwd=place, env=run_env,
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
    (start,) = records_of(place, "quake3.exe", "start")
    return shown - (start["launched"] + WAIT_S)


def wine_prefix(screen):
    """A fresh Wine prefix, its server up: (environment, prefix)."""
    prefix = tempfile.mkdtemp(prefix="frontend-bench-wine-")
    env = dict(screen.desktop.env, **wine_environment(prefix))
    subprocess.run(["wineserver", "--persistent"], env=env, check=False)
    subprocess.run(["wineboot", "--init"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return env, prefix


def close_wine(screen, env, prefix):
    subprocess.run(["wineserver", "--kill"], env=env, check=False)
    screen.desktop.close()
    shutil.rmtree(prefix, ignore_errors=True)
