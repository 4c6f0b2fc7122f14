"""The Windows program under Wine beside its floor: the same window built by
the same toolkit, after the same game launch and wait, and nothing else
(bench/floor_window.cpp built for Windows). Both are stripped, started in
fresh installations, and timed from the end of the wait (the moment each
started the game, as Wine recorded it, plus ten seconds) to the first moment
the window shows the 640x352 picture (bench/wine_timing.py); peak memory is
the process's. Writes bench/results/windows-floor.md.

Under Wine a single start varies by tens of milliseconds, and a series of
fifteen starts each moved the ratio by some ten percent from one series to
the next. So the figure is taken over several series, each in a prefix of
its own (a fresh Wine server and services), the two programs alternating
which goes first in each pair of starts; the page gives the ratio of the
medians over all series, and each series' own ratio to show how far a rerun
may move it.

    scripts/lib/python bench/windows_floor.py FRONTEND_EXE FLOOR_EXE [RUNS] [SERIES]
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
PROGRAMS = ("front end", "floor")


def series(frontend, floor, runs):
    """One series in a fresh prefix: {program: (times, memory)}."""
    picture = "vostrelan\\yorvex1.bmp"
    screen = WineScreen()
    env = screen.env
    starts = {"front end": lambda memory=None: time_to_picture(screen, frontend, env, memory=memory),
              "floor": lambda memory=None: time_to_picture(screen, floor, env, "Floor", [picture], memory)}
    measured = {name: ([], []) for name in PROGRAMS}
    try:
        # One start of each first, unmeasured: the prefix's first programs
        # pay for Wine's services.
        for name in PROGRAMS:
            starts[name]()
        for run in range(runs):
            for name in (PROGRAMS if run % 2 == 0 else reversed(PROGRAMS)):
                times, memory = measured[name]
                times.append(starts[name](memory))
    finally:
        screen.close()
    return measured


def ratio(measured, which):
    return statistics.median(measured["front end"][which]) / statistics.median(measured["floor"][which])


def main(arguments):
    runs = int(arguments[2]) if len(arguments) > 2 else 15
    count = int(arguments[3]) if len(arguments) > 3 else 3
    frontend, floor = stripped(arguments[0], "frontend.exe"), stripped(arguments[1], "floor.exe")
    every = [series(frontend, floor, runs) for _ in range(count)]
    pooled = {name: tuple(sum((one[name][which] for one in every), []) for which in (0, 1)) for name in PROGRAMS}

    def figures(values, scale, unit):
        return (f"{statistics.median(values) * scale:.{unit}f} ({min(values) * scale:.{unit}f}-"
                f"{max(values) * scale:.{unit}f})")

    def ratios(which):
        return ", ".join(f"{ratio(one, which):.2f}" for one in every)

    wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    section = "\n".join([
        HEADING, "",
        f"Measured on {date.today()} by `bench/windows_floor.py` ({platform.node()}, {wine}, Xvfb with openbox): "
        f"{count} series, each in a fresh Wine prefix, of {runs} starts of each program, the two alternating "
        "which starts first, after one unmeasured start of each. Time to picture runs from the end of the "
        "ten-second wait (the game's launch as Wine recorded it, plus ten seconds) to the first moment the "
        "window shows the 640x352 picture. The floor (`bench/floor_window.cpp` with `FLOOR_GAME_WAIT_MS`) "
        "launches the game, sleeps, loads the picture and shows the same window, built with the same "
        "toolkit, flags and resources (the manifest among them). Absolute times under Wine vary from machine "
        "to machine and day to day; the ratios are the figures to compare.", "",
        f"| program | time to picture, ms: median (min-max) of {count * runs} | peak memory, MiB: median (min-max) |",
        "|---|---|---|",
        *[f"| {name} | {figures(pooled[name][0], 1000, 0)} | {figures(pooled[name][1], 1, 1)} |"
          for name in PROGRAMS],
        "",
        f"- time to picture / floor's: {ratio(pooled, 0):.2f} over all series (each series: {ratios(0)}; "
        "goal: at most 1.10)",
        f"- peak memory / floor's: {ratio(pooled, 1):.2f} over all series (each series: {ratios(1)}; "
        "goal: at most 1.10)", ""])
    RESULTS.parent.mkdir(exist_ok=True)
    RESULTS.write_text(section)
    print(section)


if __name__ == "__main__":
    main(sys.argv[1:])
