"""The Windows program under Wine beside its floor: the same window built by
the same toolkit, after the same game launch and wait, and nothing else
(bench/floor_window.cpp built for Windows). Both are stripped, started
interleaved in fresh installations, and timed from the end of the wait (the
moment each started the game, as Wine recorded it, plus ten seconds) to the
first moment the window shows the 640x352 picture (bench/wine_timing.py);
peak memory is the process's. Writes bench/results/windows-floor.md.

    scripts/lib/python bench/windows_floor.py FRONTEND_EXE FLOOR_EXE [RUNS]
"""

import platform
import statistics
import subprocess
import sys
from datetime import date
from pathlib import Path

from wine_timing import WineScreen, stripped, time_to_picture

RESULTS = Path(__file__).resolve().parent / "results" / "windows-floor.md"
HEADING = "# Under Wine: frontend.exe beside its Windows floor"


def main(arguments):
    runs = int(arguments[2]) if len(arguments) > 2 else 15
    frontend, floor = stripped(arguments[0], "frontend.exe"), stripped(arguments[1], "floor.exe")
    picture = "vostrelan\\yorvex1.bmp"
    screen = WineScreen()
    env = screen.env
    times, memory = {"front end": [], "floor": []}, {"front end": [], "floor": []}
    try:
        # One start of each first, unmeasured: the prefix's first programs
        # pay for Wine's services.
        time_to_picture(screen, frontend, env)
        time_to_picture(screen, floor, env, "Floor", [picture])
        for _ in range(runs):
            times["front end"].append(time_to_picture(screen, frontend, env, memory=memory["front end"]))
            times["floor"].append(time_to_picture(screen, floor, env, "Floor", [picture], memory["floor"]))
    finally:
        screen.close()

    def figures(values, scale, unit):
        return (f"{statistics.median(values) * scale:.{unit}f} ({min(values) * scale:.{unit}f}-"
                f"{max(values) * scale:.{unit}f})")

    wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    time_ratio = statistics.median(times["front end"]) / statistics.median(times["floor"])
    memory_ratio = statistics.median(memory["front end"]) / statistics.median(memory["floor"])
    section = "\n".join([
        HEADING, "",
        f"Measured on {date.today()} by `bench/windows_floor.py` ({platform.node()}, {wine}, Xvfb with openbox): "
        f"{runs} interleaved starts of each, after one unmeasured start of each in the fresh prefix. Time to "
        "picture runs from the end of the ten-second wait (the game's launch as Wine recorded it, plus ten "
        "seconds) to the first moment the window shows the 640x352 picture. The floor "
        "(`bench/floor_window.cpp` with `FLOOR_GAME_WAIT_MS`) launches the game, sleeps, loads the picture and "
        "shows the same window, built with the same toolkit, flags and resources (the manifest among them). "
        "Absolute times under Wine vary from machine "
        "to machine and day to day; the ratios are the figures to compare.", "",
        "| program | time to picture, ms: median (min-max) | peak memory, MiB: median (min-max) |",
        "|---|---|---|",
        *[f"| {name} | {figures(times[name], 1000, 0)} | {figures(memory[name], 1, 1)} |" for name in times],
        "",
        f"- time to picture / floor's: {time_ratio:.2f} (goal: at most 1.10)",
        f"- peak memory / floor's: {memory_ratio:.2f} (goal: at most 1.10)", ""])
    RESULTS.parent.mkdir(exist_ok=True)
    RESULTS.write_text(section)
    print(section)


if __name__ == "__main__":
    main(sys.argv[1:])
