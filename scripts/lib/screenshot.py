"""scripts/screenshot's work: the demo installation laid out as the tests
lay one out, with the tests' stand-in game (so that no failed-launch
message covers the window), the shipped program started in it, and its
framed window saved. At a display scale of 2 the program runs with GTK's
GDK_SCALE=2, or under Wine on a display of 192 DPI."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from support import REPO
from support.desktop import Desktop
from support.installation import Installation
from support.wine import WinePrefix


def stand_in(platform, work):
    """The tests' stand-in game, compiled here: the shipped builds have no
    test programs."""
    if platform == "windows":
        program = work / "quake3.exe"
        subprocess.run(["x86_64-w64-mingw32-g++-posix", "-O2", "-mwindows", "-static", "-I",
                        REPO / "tests" / "standins", "-o", program, REPO / "tests" / "standins" / "standin_game.cpp"],
                       check=True)
    else:
        program = work / "standin"
        subprocess.run(["g++", "-std=c++17", "-O2", "-o", program, REPO / "tests" / "standins" / "standin.cpp"],
                       check=True)
    return program


def main(platform, output, scale="1"):
    output = Path(output).resolve()
    scale = int(scale)
    work = Path(tempfile.mkdtemp(prefix="frontend-screenshot-"))
    desktop = Desktop(1024 * scale, 768 * scale)
    wine = None
    process = None
    try:
        game = stand_in(platform, work)
        if platform == "windows":
            place = Installation(work / "place", windows_game=game)
            wine = WinePrefix(desktop.env, registry=[(r"HKCU\Control Panel\Desktop", "LogPixels", 96 * scale)])
            env = place.environment(wine.env)
            command = ["wine", REPO / "build" / "windows" / "frontend.exe"]
        else:
            place = Installation(work / "place", game)
            env = place.environment(dict(desktop.env, GDK_SCALE=str(scale)))
            command = [REPO / "build" / "release" / "frontend"]
        shutil.copytree(REPO / "demo", place.dir, dirs_exist_ok=True)
        process = subprocess.Popen(command, cwd=place.dir, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        window = desktop.xdotool("search", "--sync", "--onlyvisible", "--name", "^Yorvex$").split()[0]
        time.sleep(2)
        # The window with the window manager's frame around it.
        tree = subprocess.run(["xwininfo", "-id", window, "-children"], env=env, capture_output=True,
                              text=True, check=True).stdout
        frame = next(line.split()[3] for line in tree.splitlines() if line.startswith("  Parent window id:"))
        subprocess.run(["import", "-window", frame, output], env=env, check=True)
        print(f"Saved {output}")
    finally:
        if process:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        if wine:
            wine.stop()
        desktop.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in ("linux", "windows") or sys.argv[3:] not in ([], ["1"], ["2"]):
        sys.exit("usage: scripts/screenshot linux|windows OUTPUT.png [DISPLAY_SCALE: 1 or 2]")
    main(*sys.argv[1:])
