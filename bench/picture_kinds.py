"""Each kind of picture at the largest size allowed, side by side in one run,
run by hand: from process start to the whole picture on the screen, the
front end's `--preview` (of each build named, to compare two), feh showing
the same file, and the toolkit's own start: the floor's window for a picture
of that size without a picture (bench/floor_window.cpp --no-picture), to
its first showing. The files are one ImageMagick plasma picture of 4096 x
2304, so that they compress like artwork: 24- and 32-bit BMP, PNG and JPEG
(quality 90), and a PNG with an alpha channel (opaque throughout) for the
path a picture with alpha takes. The programs take turns on each file, run
after run (interleaved, so that the machine's drift hits them alike); each
figure is the median of the runs. Writes bench/results/picture-kinds.md.

    scripts/lib/python bench/picture_kinds.py RUNS FLOOR_BUILD NAME=BUILD [NAME=BUILD...]

FLOOR_BUILD holds bench/floor_window and the tests' stand-in, tests/standin
(bench/run's build, -DFRONTEND_BENCH=ON); each BUILD a release build's
frontend.
"""

import atexit
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from picture.png_jpeg_pictures import CONVERT
from picture_bound import when_and_where
from screen import Screen, peak_rss_mib
from support import REPO
from support.installation import Installation

WIDTH, HEIGHT = 4096, 2304
WORK = Path(tempfile.mkdtemp(prefix="frontend-bench-kinds-"))
atexit.register(shutil.rmtree, WORK, ignore_errors=True)
RESULTS = REPO / "bench" / "results" / "picture-kinds.md"
# ImageMagick's options for each kind, and the file's name.
KINDS = {
    "BMP, 24-bit": (["-type", "TrueColor", "BMP3:"], "plasma-24.bmp"),
    "BMP, 32-bit": (["-alpha", "set", "-type", "TrueColorAlpha", "BMP:"], "plasma-32.bmp"),
    "PNG, RGB": (["PNG24:"], "plasma.png"),
    "JPEG, quality 90": (["-quality", "90", "JPEG:"], "plasma.jpg"),
    # Alpha everywhere opaque, so that the screen's pixels are the file's:
    # the path a picture with alpha takes, at the same pixels.
    "PNG, RGBA": (["-alpha", "set", "PNG32:"], "plasma-rgba.png"),
}
# JPEG decoders round differently (see tests/picture/png_jpeg_pictures.py).
TOLERANCE = 3


def make_pictures():
    """{kind: (path, pixel(x, y))}: the files, and each one's pixels as
    ImageMagick decodes it, which the screen must show."""
    source = WORK / "plasma.miff"
    subprocess.run([CONVERT, "-seed", "1", "-size", f"{WIDTH}x{HEIGHT}", "plasma:fractal", str(source)],
                   check=True)
    pictures = {}
    for kind, (options, name) in KINDS.items():
        *flags, prefix = options
        path = WORK / name
        subprocess.run([CONVERT, str(source), *flags, prefix + str(path)], check=True)
        rgb = subprocess.run([CONVERT, str(path), "-depth", "8", "rgb:-"], capture_output=True,
                             check=True).stdout

        def pixel(x, y, rgb=rgb):
            at = 3 * (y * WIDTH + x)
            return tuple(rgb[at:at + 3])
        pictures[kind] = (path, pixel)
    return pictures


def shown_at(screen, process, title, pixel):
    """When the window `title` of `process` shows the whole picture; for no
    picture, when the window is on the screen."""
    if pixel:
        return screen.wait_for_picture(process, title, WIDTH, HEIGHT, timeout=60, pixel=pixel,
                                       tolerance=TOLERANCE)
    deadline = time.time() + 60
    while time.time() < deadline:
        if screen.window_named(title, process.pid):
            return time.time()
        time.sleep(0.001)
    raise RuntimeError(f"{title}: no window within 60 s")


def run(screen, command, title, pixel, cwd=None, env=None):
    """(ms from the process's start to the picture, peak MiB)."""
    started = time.time()
    process = subprocess.Popen(command, cwd=cwd, env=env or screen.desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        shown = shown_at(screen, process, title, pixel)
        memory = peak_rss_mib(process.pid)
    finally:
        process.kill()
        process.wait()
    return (shown - started) * 1000, memory


def run_frontend(screen, build, standin, picture, pixel):
    """The front end's --preview of `picture`, saved under the picture's
    name (the content decides the kind)."""
    place = Installation(tempfile.mkdtemp(dir=WORK), standin)
    shutil.copy(picture, place.picture)
    try:
        return run(screen, [str(build / "frontend"), "--preview"], "Yorvex", pixel, cwd=place.dir,
                   env=place.environment(screen.desktop.env))
    finally:
        shutil.rmtree(place.dir.parent)


def measure(screen, runs, floor_build, builds, pictures):
    """{(kind, program): [(ms, MiB)...]}, the programs taking turns."""
    figures = {}
    floor = [str(floor_build / "bench" / "floor_window"), "--no-picture", str(WIDTH), str(HEIGHT)]
    for _ in range(runs):
        figures.setdefault(("-", "floor"), []).append(run(screen, floor, "Floor", None))
        for kind, (picture, pixel) in pictures.items():
            for name, build in builds.items():
                figures.setdefault((kind, name), []).append(
                    run_frontend(screen, build, floor_build / "tests" / "standin", picture, pixel))
            figures.setdefault((kind, "feh"), []).append(
                run(screen, ["feh", "--title", "BenchPeer", str(picture)], "BenchPeer", pixel))
    return figures


def median(values):
    return statistics.median(values)


def write(figures, runs, builds, pictures):
    floor = [ms for ms, _ in figures[("-", "floor")]]
    names = list(builds)
    lines = [
        "# Pictures of every kind at the largest size allowed, beside feh", "",
        f"Measured by `bench/picture_kinds.py` on {when_and_where()}, {os.cpu_count()} cores, "
        f"load average {os.getloadavg()[0]:.1f} at the end; Xvfb {Screen.WIDTH} x {Screen.HEIGHT}). "
        f"{runs} runs, interleaved; medians (min-max) in ms, from the process's start to the moment the "
        "window shows the picture's first pixels and its last one (within 3 of ImageMagick's decode of the "
        "file). The front end runs `frontend --preview` (release builds: "
        + ", ".join(f"{name} `{build}`" for name, build in builds.items()) + "). The toolkit's own start is "
        "`bench/floor_window --no-picture 4096 2304`, the same window and controls without a picture, to "
        f"its window on the screen: median {median(floor):.0f} ms ({min(floor):.0f}-{max(floor):.0f}). "
        "\"Less start\" is the front end's median less that one; the goal is at most feh's whole time.", "",
        "| picture | file | " + " | ".join(f"front end, {name} | less start, {name} | / feh" for name in names)
        + " | feh | peak memory, " + ", ".join(names) + ", feh (MiB) |",
        "|---|---|" + "---|---|---|" * len(names) + "---|---|",
    ]
    for kind, (picture, _) in pictures.items():
        feh = [ms for ms, _ in figures[(kind, "feh")]]
        cells = [kind, f"{picture.stat().st_size / 2**20:.1f} MiB"]
        memory = []
        for name in names:
            times = [ms for ms, _ in figures[(kind, name)]]
            less = median(times) - median(floor)
            cells += [f"{median(times):.0f} ({min(times):.0f}-{max(times):.0f})", f"{less:.0f}",
                      f"{less / median(feh):.2f}"]
            memory.append(median([mib for _, mib in figures[(kind, name)]]))
        memory.append(median([mib for _, mib in figures[(kind, "feh")]]))
        cells += [f"{median(feh):.0f} ({min(feh):.0f}-{max(feh):.0f})", ", ".join(f"{m:.0f}" for m in memory)]
        lines.append("| " + " | ".join(cells) + " |")
    RESULTS.write_text("\n".join(lines) + "\n")
    print(RESULTS.read_text())


def main():
    runs = int(sys.argv[1])
    floor_build = Path(sys.argv[2]).resolve()
    builds = {name: Path(path).resolve() for name, path in (argument.split("=", 1) for argument in sys.argv[3:])}
    pictures = make_pictures()
    screen = Screen()
    try:
        figures = measure(screen, runs, floor_build, builds, pictures)
    finally:
        screen.desktop.close()
    write(figures, runs, builds, pictures)


if __name__ == "__main__":
    main()
