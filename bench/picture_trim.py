"""Two builds of bench/picture_stages side by side: the stages between the
decoded picture and the picture on the screen, and the process's peak
resident memory when the whole picture is on the screen, for the largest
picture of each kind (bench/picture_kinds.py's files) on a screen where it
fits. The builds and the kinds take turns run after run; each figure is the
median of the runs. Run by hand; prints a Markdown table.

    scripts/lib/python bench/picture_trim.py RUNS BEFORE_BUILD AFTER_BUILD

Each BUILD is a release build with -DFRONTEND_BENCH=ON.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from picture_kinds import HEIGHT, TOLERANCE, WIDTH, WORK, make_pictures
from picture_stages import TITLE, clock, read_stamps, stage_times
from screen import Screen, peak_rss_mib

ROWS = ["conversion to bitmap", "window creation", "first paint", "first paint, the handler",
        "first paint, on to the screen", "total"]
PEAK = "peak resident memory (MiB)"


def run_once(screen, command, picture, pixel):
    """One stage-by-stage start: {stage: ms} and the peak memory once the
    whole picture is on the screen."""
    place = Path(tempfile.mkdtemp(dir=WORK))
    shutil.copy(picture, place / picture.name)
    spawned = clock()
    process = subprocess.Popen(command + [".", picture.name, "stamps.txt"], cwd=place, env=screen.desktop.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        shown_wall = screen.wait_for_picture(process, TITLE, WIDTH, HEIGHT, timeout=90, pixel=pixel,
                                             tolerance=TOLERANCE)
        shown = clock() - (time.time() - shown_wall)
        peak = peak_rss_mib(process.pid)
        stamps = read_stamps(place / "stamps.txt")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(place, ignore_errors=True)
    times = stage_times(spawned, stamps, shown)
    times[PEAK] = peak
    return times


def main():
    runs = int(sys.argv[1])
    builds = {"before": Path(sys.argv[2]).resolve(), "after": Path(sys.argv[3]).resolve()}
    pictures = make_pictures()
    screen = Screen()
    figures = {}
    loads = []
    try:
        for _ in range(runs):
            loads.append(os.getloadavg()[0])
            for kind, (picture, pixel) in pictures.items():
                for name, build in builds.items():
                    command = [str(build / "bench" / "picture_stages")]
                    figures.setdefault((kind, name), []).append(run_once(screen, command, picture, pixel))
        loads.append(os.getloadavg()[0])
    finally:
        screen.desktop.close()
    print(f"{runs} runs, load average {min(loads):.1f} to {max(loads):.1f}; medians (min-max), ms unless named")
    print()
    print("| stage | " + " | ".join(f"{kind}, {name}" for kind in pictures for name in builds) + " |")
    print("|---|" + "---|" * (len(pictures) * len(builds)))
    for row in ROWS + [PEAK]:
        cells = []
        for kind in pictures:
            for name in builds:
                values = [run[row] for run in figures[(kind, name)]]
                digits = 1 if row == PEAK else 0
                cells.append(f"{statistics.median(values):.{digits}f} "
                             f"({min(values):.{digits}f}-{max(values):.{digits}f})")
        print(f"| {row} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
