"""Where the time goes between a start and the splash picture on the screen,
stage by stage, for the largest picture of each kind (bench/picture_kinds.py's
4096 x 2304 plasma files: 24- and 32-bit BMP, PNG, JPEG of quality 90), run
by hand: bench/picture_stages (bench/picture_stages.cpp) on Linux and, given
a Windows build, under Wine. Each run stamps its stages with the monotonic
clock; the driver stamps the process's start and the moment the window shows
the whole picture with the same clock. The kinds, the platforms and the two
ways of loading (stage by stage, and the loader's one call as a control of
the stages' sum) take turns run after run; each figure is the median of the
runs. Writes bench/results/picture-stages.md.

    scripts/lib/python bench/picture_stages.py RUNS LINUX_BUILD [WINDOWS_BUILD]

On Linux it also runs the same build with glibc's malloc asking for
transparent huge pages (GLIBC_TUNABLES, an experiment only: the program
reads no such setting of its own), which shows how much of each stage is
the system handing out fresh memory.

Each BUILD is a release build with -DFRONTEND_BENCH=ON (for Windows,
scripts/build-windows -DFRONTEND_BENCH=ON): bench/picture_stages in it.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from picture_bound import when_and_where
from picture_kinds import HEIGHT, TOLERANCE, WIDTH, WORK, make_pictures
from screen import Screen
from support import REPO
from wine_timing import WineScreen

READING = "## Reading the profile"
SMALL = "Linux, 1920 x 1080 screen"
HUGE = "Linux, huge pages (experiment)"
HUGE_PAGES = "glibc.malloc.hugetlb=1"
# What each platform's section measures.
PLATFORMS = {
    "Linux": "The release build on Xvfb 4400 x 4500: the picture fits, nothing is resampled.",
    SMALL: "The same build on a 1920 x 1080 Xvfb, where the picture is resampled to fit the screen. The "
           "screen's pixels are not compared with the file's here: the run ends with the first paint handled "
           "(\"first paint, on to the screen\" is 0 by definition).",
    HUGE: f"The same build on the 4400 x 4500 Xvfb with `GLIBC_TUNABLES={HUGE_PAGES}`: glibc's malloc "
          "asks for transparent huge pages (the system's setting here is `madvise`) for its large blocks, so a "
          "fresh buffer of tens of megabytes is handed out in 2 MiB pages, not 4 KiB ones. An experiment, not "
          "a way the program runs: it shows how much of each stage is the first touch of fresh memory.",
    "Windows, under Wine": "The Windows release build under Wine on Xvfb 4400 x 4500: the picture fits.",
}
RESULTS = REPO / "bench" / "results" / "picture-stages.md"
TITLE = "Yorvex"
# The stages as the results name them, and what each covers.
STAGES = [
    ("toolkit's start",
     "from the driver's stamp just before it starts the process to the application's `OnInit`. Split in two: "
     "to the program's first code (a static initialiser's stamp: `exec`, the dynamic loader and the toolkit's "
     "libraries; under Wine, `wine`'s own start with the prefix's server already running), then the "
     "toolkit's own initialisation (GTK and the X connection; under Wine, the Windows toolkit's) to `OnInit`"),
    ("open and read",
     "the compiled-in settings and the picture's directory held (`platform::HeldDirectory`), then the "
     "loader's reads: the file opened (`platform::OpenRegularFile`), its length, its first 154 bytes, on as "
     "far as the header needs, then the rest into one buffer that is not zeroed first"),
    ("check",
     "the kind's judgement of the headers (`ReadPictureHeader`, as the loader's `ReadHeaders`): for BMP the "
     "rows of its check up to the pixels, for PNG and JPEG the header and the length"),
    ("decode",
     "the kind's decoder writing the image's buffers (`DecodePicture`: `DecodeBmp`, which tests each pixel "
     "as it writes it, or for PNG the data chunks' lengths then libpng's or libjpeg's through `DecodePng` "
     "and `DecodeJpeg`, the buffers handed to a `wxImage`), then the file's buffer freed, as the loader "
     "frees it when it returns"),
    ("resampling",
     "the screen's work area asked (`wxDisplay`) and the picture fitted to it less the frame's allowance "
     "and the control band (`FitPicture`), as the window's constructor does it before it is on the screen; "
     "where the picture does not fit, `ResampledPicture` to that size. The program asks the screen in the "
     "window's constructor; here the first asking is stamped in this stage, and the window asks again"),
    ("conversion to bitmap",
     "`SplashPicture::BitmapFor` at the window's size and a scale of 1: the screen's bitmap from the "
     "image (`platform::ScreenBitmap`: on Linux an opaque picture's pixbuf over the image's own buffer, "
     "else the toolkit's `wxBitmap(image, wxBITMAP_SCREEN_DEPTH, 1)`), the image let go. The window's constructor "
     "then finds that bitmap made (the program checks that the window's picture is the size stamped)"),
    ("window creation",
     "`new SplashFrame(...)` to its return, after `Show(true)`: the frame, the strip, the buttons and the "
     "check box, their layout, the screen's work area, the toolkit's show"),
    ("first paint",
     "from the window's constructor's return to the whole picture on the screen as the driver sees it "
     "(the window's first pixels and its last one within 3 of ImageMagick's decode of the file, polled "
     "with xdotool and X's GetImage, a poll taking some milliseconds). Split in three: to the first paint "
     "event (a handler bound to the window stamps it and passes it on to the window's own), the handler "
     "(to a call queued from there with `CallAfter`: the window's `OnPaint`, `DrawBitmap`, the rest of "
     "that event's dispatch), and on to the screen (the toolkit's drawing reaching the X server, and the "
     "driver's polling)"),
]


class SmallScreen(Screen):
    """A screen smaller than the picture, which the window resamples to fit."""
    WIDTH, HEIGHT = 1920, 1080


def clock():
    """The programs' clock: CLOCK_MONOTONIC_RAW, which Wine's performance
    counter reads too."""
    return time.clock_gettime(time.CLOCK_MONOTONIC_RAW)


def stage_times(spawned, stamps, shown):
    """{stage: ms} of one stage-by-stage run: `stamps` [(name, s)...] in
    order, `spawned` and `shown` the driver's own."""
    times = dict.fromkeys([name for name, _ in STAGES], 0.0)
    times["toolkit's start, to the program's first code"] = 0.0
    times["toolkit's start, the toolkit's own"] = 0.0
    times["first paint, to the paint event"] = 0.0
    times["first paint, the handler"] = 0.0
    times["first paint, on to the screen"] = 0.0
    ending = {"process": "toolkit's start, to the program's first code",
              "toolkit": "toolkit's start, the toolkit's own", "read": "open and read", "judged": "check", "checked": "check",
              "decoded": "decode", "resampled": "resampling", "bitmap": "conversion to bitmap",
              "window": "window creation", "paint": "first paint, to the paint event",
              "painted": "first paint, the handler"}
    before = spawned
    for name, at in stamps:
        if name in ending:
            times[ending[name]] += (at - before) * 1000
        before = at
    if shown is None:
        # Nothing to compare the screen with: the paint handled is the end.
        shown = dict(stamps)["painted"]
    times["toolkit's start"] = (dict(stamps)["toolkit"] - spawned) * 1000
    times["first paint, on to the screen"] = (shown - dict(stamps)["painted"]) * 1000
    times["first paint"] = (shown - dict(stamps)["window"]) * 1000
    times["total"] = (shown - spawned) * 1000
    return times


def read_stamps(path, timeout=30):
    """The program's stamps, once it has written them after its first paint."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if path.exists():
            lines = path.read_text().splitlines()
            if lines and lines[-1].startswith("painted "):
                return [(name, int(ns) / 1e9) for name, ns in (line.split() for line in lines)]
        time.sleep(0.01)
    raise RuntimeError("no stamps after the first paint")


def run_once(screen, command, env, picture, pixel, loader):
    """One start: (spawned, stamps, shown), on the monotonic clock; with no
    `pixel` to compare the screen with, `shown` is None."""
    place = Path(tempfile.mkdtemp(dir=WORK))
    shutil.copy(picture, place / picture.name)
    arguments = [".", picture.name, "stamps.txt"] + (["--loader"] if loader else [])
    spawned = clock()
    process = subprocess.Popen(command + arguments, cwd=place, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        if pixel is None:
            shown = None
            stamps = read_stamps(place / "stamps.txt", timeout=90)
        else:
            shown_wall = screen.wait_for_picture(process, TITLE, WIDTH, HEIGHT, timeout=90, pixel=pixel,
                                                 tolerance=TOLERANCE)
            shown = clock() - (time.time() - shown_wall)
            stamps = read_stamps(place / "stamps.txt")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(place, ignore_errors=True)
    if not spawned < stamps[0][1] <= stamps[-1][1] < (shown or stamps[-1][1]) + 1:
        raise RuntimeError(f"the program's clock is not the driver's: started {spawned}, first stamp "
                           f"{stamps[0][1]}, shown {shown}")
    return spawned, stamps, shown


def measure(runs, platforms, pictures):
    """{(platform, kind, way): [times...]}, everything taking turns; and the
    load averages seen before each round."""
    figures = {}
    loads = []
    for _ in range(runs):
        loads.append(os.getloadavg()[0])
        for kind, (picture, pixel) in pictures.items():
            for platform, (screen, command, env, compare) in platforms.items():
                seen = pixel if compare else None
                spawned, stamps, shown = run_once(screen, command, env, picture, seen, loader=False)
                figures.setdefault((platform, kind, "stages"), []).append(stage_times(spawned, stamps, shown))
                spawned, stamps, shown = run_once(screen, command, env, picture, seen, loader=True)
                at = dict(stamps)
                figures.setdefault((platform, kind, "loader"), []).append(
                    {"loader": (at["loaded"] - at["toolkit"]) * 1000,
                     "total": ((shown or at["painted"]) - spawned) * 1000})
    loads.append(os.getloadavg()[0])
    return figures, loads


def median(runs, key):
    return statistics.median(run[key] for run in runs)


def table(platform, figures, pictures):
    kinds = list(pictures)
    lines = ["| stage | " + " | ".join(kinds) + " |", "|---|" + "---|" * len(kinds)]
    rows = [STAGES[0][0], "toolkit's start, to the program's first code", "toolkit's start, the toolkit's own"]
    rows += [name for name, _ in STAGES[1:-1]] + ["first paint", "first paint, to the paint event",
                                                "first paint, the handler", "first paint, on to the screen",
                                                "total"]
    for row in rows:
        cells = []
        for kind in kinds:
            runs = figures[(platform, kind, "stages")]
            values = [run[row] for run in runs]
            cells.append(f"{statistics.median(values):.0f} ({min(values):.0f}-{max(values):.0f})")
        label = f"**{row}**" if row == "total" else row
        lines.append(f"| {label} | " + " | ".join(cells) + " |")
    decoded = ["open and read", "check", "decode"]
    lines.append("| open, read, check and decode (sum) | " + " | ".join(
        f"{statistics.median(sum(run[s] for s in decoded) for run in figures[(platform, kind, 'stages')]):.0f}"
        for kind in kinds) + " |")
    lines.append("| the loader's one call (control) | " + " | ".join(
        f"{median(figures[(platform, kind, 'loader')], 'loader'):.0f}" for kind in kinds) + " |")
    lines.append("| total with the loader's one call | " + " | ".join(
        f"{median(figures[(platform, kind, 'loader')], 'total'):.0f}" for kind in kinds) + " |")
    return lines


def write(figures, loads, runs, builds, pictures):
    lines = [
        "# Where the splash picture's time goes, stage by stage", "",
        f"Measured by `bench/picture_stages.py` on {when_and_where()}, {os.cpu_count()} cores shared with "
        f"other developers' builds and tests; load average {min(loads):.1f} to {max(loads):.1f} over the run; "
        f"Xvfb {Screen.WIDTH} x {Screen.HEIGHT}, where the largest picture fits). {runs} runs, interleaved "
        "(kinds, platforms and the two ways of loading taking turns); medians (min-max) in ms. Builds: "
        + ", ".join(f"{name} `{build}`" for name, build in builds.items()) + ".", "",
    ]
    lines += ["How each stage is measured: `bench/picture_stages` (`bench/picture_stages.cpp`, built only with "
              "`-DFRONTEND_BENCH=ON`, the shipped program unchanged) calls the front end's own loader pieces, "
              "splash picture and splash window in the order the program calls them, and stamps the end of "
              "each stage with the clock the driver reads too (`CLOCK_MONOTONIC_RAW`; under Wine the "
              "performance counter, which Wine reads from that clock: every run's stamps are checked to fall "
              "between its start and its picture on the screen). Each stage runs from the previous stamp to "
              "its own:", ""]
    lines += [f"- **{name}**: {covers}." for name, covers in STAGES]
    lines += ["", "As a control of the stages' sum, every stage-by-stage run is followed by one that loads the "
              "picture with the loader's one call (`LoadSplashPicture`, the program's own), the rest alike: "
              "\"the loader's one call\" is its time from `OnInit` to the image, beside the sum of open, read, "
              "check and decode.", ""]
    for platform in sorted({platform for platform, _, _ in figures}, key=list(PLATFORMS).index):
        lines += [f"## {platform}", "", PLATFORMS[platform], ""] + table(platform, figures, pictures) + [""]
    lines += ["File sizes: " + ", ".join(f"{kind} {picture.stat().st_size / 2**20:.1f} MiB"
                                         for kind, (picture, _) in pictures.items()) + ".", ""]
    # The reading of the profile is written by hand below the figures.
    reading = RESULTS.read_text().split(READING, 1)[1] if RESULTS.exists() and READING in RESULTS.read_text() else ""
    RESULTS.write_text("\n".join(lines) + "\n" + READING + reading)
    print(RESULTS.read_text())


def main():
    runs = int(sys.argv[1])
    builds = {"Linux": Path(sys.argv[2]).resolve()}
    if len(sys.argv) > 3:
        builds["Windows, under Wine"] = Path(sys.argv[3]).resolve()
    pictures = make_pictures()
    screens = []
    try:
        linux = Screen()
        screens.append(linux.desktop)
        linux_command = [str(builds["Linux"] / "bench" / "picture_stages")]
        small = SmallScreen()
        screens.append(small.desktop)
        platforms = {"Linux": (linux, linux_command, linux.desktop.env, True),
                     SMALL: (small, linux_command, small.desktop.env, False),
                     HUGE: (linux, linux_command, dict(linux.desktop.env, GLIBC_TUNABLES=HUGE_PAGES), True)}
        if "Windows, under Wine" in builds:
            wine = WineScreen()
            screens.append(wine)
            platforms["Windows, under Wine"] = (
                wine, ["wine", str(builds["Windows, under Wine"] / "bench" / "picture_stages.exe")], wine.env, True)
        figures, loads = measure(runs, platforms, pictures)
    finally:
        for screen in screens:
            screen.close()
    write(figures, loads, runs, builds, pictures)


if __name__ == "__main__":
    main()
