"""What a settings file costs the Linux program: start to the game's launch
(the file is read and checked before it) and time to picture after the
wait, without a file and with one that sets every key, interleaved run by
run. Writes bench/results/settings.md. Run by hand after bench/run has built
the programs: scripts/lib/python bench/settings_cost.py build/bench [RUNS]"""

import shutil
import subprocess
import time
from datetime import date

from measure import BUILD, RUNS, WAIT_S, WORK, environment, game_started, installation, row
from screen import Screen
from support import REPO
from support.bmp import bmp24

RESULTS = REPO / "bench" / "results" / "settings.md"
# Every key, each at the value the program has without the file, so that
# both starts do the same work after reading it.
EVERY_KEY = f"""[Game]
Program = quake3.exe
Arguments = +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game vostrelan +set r_fullscreen 1
ModDirectory = vostrelan
WaitMilliseconds = {WAIT_S * 1000:.0f}
[Splash]
Picture = yorvex1.bmp
Marker = yorvex.cfg
Title = Yorvex
ExitButton = &Exit
WebPageButton = &Check it out
CheckBox = Don't display this screen again
WebPage = http://www.example.com/yorvex
"""


def start(screen, with_settings):
    place = installation(640, 352)
    program = place.dir / "frontend"
    shutil.copy(BUILD / "frontend", program)
    if with_settings:
        (place.dir / "frontend.ini").write_text(EVERY_KEY)
    started = time.time()
    process = subprocess.Popen([program], cwd=place.dir, env=environment(screen, place),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = screen.wait_for_picture(process, "Yorvex", 640, 352, timeout=40)
    game = game_started(place)
    process.kill()
    process.wait()
    return {"launch": game - started, "picture": shown - (game + WAIT_S)}


def main():
    (WORK / "picture-640x352.bmp").write_bytes(bmp24(640, 352))
    screen = Screen()
    runs = {False: [], True: []}
    try:
        for _ in range(RUNS):
            for with_settings in (False, True):
                runs[with_settings].append(start(screen, with_settings))
    finally:
        screen.desktop.close()
    lines = [f"# A settings file's cost (Linux, {date.today()}, {RUNS} runs each, interleaved)", "",
             "`bench/settings_cost.py`: the shipped program copied into an installation with a 640x352",
             "picture, without a settings file and with one that sets every key to the value the",
             "program has anyway. Milliseconds: median, min, max.", "",
             "| figure | median | min | max |", "|---|---|---|---|"]
    for with_settings, label in ((False, "no file"), (True, "every key set")):
        lines.append(row(f"start to the game's launch, {label}", [r["launch"] for r in runs[with_settings]]))
        lines.append(row(f"time to picture after the wait, {label}", [r["picture"] for r in runs[with_settings]]))
    RESULTS.write_text("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
