"""scripts/screenshot's work: the demo installation laid out as the tests
lay one out, with the tests' stand-in game (so that no failed-launch
message covers the window), the shipped program started in it, and its
framed window saved. At a display scale of 2 the program runs with GTK's
GDK_SCALE=2, or under Wine on a display of 192 DPI. With a language, the
program is copied into the installation beside a settings file of several
languages (SEVERAL_LANGUAGES) and previews that language."""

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


# Right-to-left texts and Cyrillic ones, as a mod maker would write them.
SEVERAL_LANGUAGES = """[Splash]
Title[he] = סדנת השמיים
CheckBox[he] = אל תציג מסך זה שוב
Title[uk] = Небесна кузня
CheckBox[uk] = Більше не показувати
ExitButton[uk] = Вийти
WebPageButton[uk] = Вебсторінка
"""


def stand_in(platform, work):
    """The tests' stand-in game, compiled here: the shipped builds have no
    test programs."""
    if platform == "windows":
        program = work / "quake3.exe"
        subprocess.run(["x86_64-w64-mingw32-g++-posix", "-O2", "-mwindows", "-municode", "-static", "-I",
                        REPO / "tests" / "standins", "-o", program, REPO / "tests" / "standins" / "standin_game.cpp"],
                       check=True)
    else:
        program = work / "standin"
        subprocess.run(["g++", "-std=c++17", "-O2", "-o", program, REPO / "tests" / "standins" / "standin.cpp"],
                       check=True)
    return program


def main(platform, output, scale="1", language=None):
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
        if language:
            program = place.dir / Path(command[-1]).name
            shutil.copy(command[-1], program)
            program.with_suffix(".ini").write_text(SEVERAL_LANGUAGES, encoding="utf-8")
            command[-1:] = [program, "--preview", language]
        process = subprocess.Popen(command, cwd=place.dir, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        # (xdotool finds no window by a title outside ASCII: a language's
        # window is found by its class, frontend or frontend.exe.)
        found = ["--classname", "^frontend"] if language else ["--name", "^Yorvex$"]
        window = desktop.xdotool("search", "--sync", "--onlyvisible", *found).split()[0]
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
    if len(sys.argv) not in (3, 4, 5) or sys.argv[1] not in ("linux", "windows") or \
            sys.argv[3:4] not in ([], ["1"], ["2"]) or sys.argv[4:] not in ([], ["he"], ["uk"]):
        sys.exit("usage: scripts/screenshot linux|windows OUTPUT.png [DISPLAY_SCALE: 1 or 2] [LANGUAGE: he or uk]")
    main(*sys.argv[1:])
