"""The cost of display scaling, run by hand: the largest allowed picture
(4096 x 2304, 32 bits with alpha) and the largest that may have a
double-size copy (2048 x 1152 with its 4096 x 2304 @2x file) at 100 % and
200 %. At 200 % the first is resampled to 8192 x 4608 with the toolkit's
best quality, the second shows its @2x file pixel for pixel. For each, the
time from the end of the ten-second wait to the picture on the screen and
the program's peak memory, on Linux (GDK_SCALE=2 for 200 %) and, given the
Windows build, under Wine (LogPixels 192). The screen is large enough that
nothing is shrunk to fit it: the costliest case. TODAY_BUILD, a release
build of the program before display scaling, is measured at 100 % first,
in the same session, for comparison. Writes bench/results/display-scale.md.

    scripts/lib/python bench/display_scale.py LINUX_BUILD RUNS [WINDOWS_BUILD] [--today TODAY_BUILD]
"""

import sys
import time
from pathlib import Path

import picture_bound
from picture_bound import WORK, pattern_bmp32, run_once, table
from screen import Screen
from support import REPO
from support.bmp import pattern_pixel, resampled_bicubic
from support.wine import WinePrefix

RESULTS = REPO / "bench" / "results" / "display-scale.md"
DISPLAY_DPI_KEY = r"HKCU\Control Panel\Desktop"


class LargeScreen(Screen):
    """Room for 8192 x 4608 pixels of picture, its band and its frame."""
    WIDTH, HEIGHT = 8400, 5000


def resampled_pixel(width, height, scale):
    """pixel(x, y) of the pattern picture resampled `scale` times, as the
    toolkit resamples it."""
    def pixel(x, y):
        return resampled_bicubic(pattern_pixel, width, height, width * scale, height * scale, (x, y, 1, 1))[0][0]
    return pixel


def cases(scale):
    """(name, picture, @2x file or None, width and height shown, pixel(x, y) shown)."""
    largest, double_size_picture, double_size = (4096, 2304), (2048, 1152), (4096, 2304)
    shown = (largest[0] * scale, largest[1] * scale)
    with_double = (double_size_picture[0] * scale, double_size_picture[1] * scale)
    return [
        ("4096 x 2304, no @2x", pattern_bmp32(*largest), None, shown,
         pattern_pixel if scale == 1 else resampled_pixel(*largest, scale)),
        ("2048 x 1152 with a 4096 x 2304 @2x", pattern_bmp32(*double_size_picture), pattern_bmp32(*double_size),
         with_double, pattern_pixel),
    ]


def measure(screen, scale, runs, windows=None, env=None):
    figures = {}
    for name, picture, double_size, (width, height), pixel in cases(scale):
        picture_path = WORK / "picture.bmp"
        picture_path.write_bytes(picture)
        double_path = None
        if double_size:
            double_path = WORK / "picture@2x.bmp"
            double_path.write_bytes(double_size)
        results = [run_once(screen, picture_path, width, height, windows, env=env, double_size=double_path,
                            pixel=pixel) for _ in range(runs)]
        figures[name] = ([t for t, _ in results], [m for _, m in results],
                         len(picture) + (len(double_size) if double_size else 0))
    return figures


def write(sections):
    RESULTS.write_text("\n".join([
        "# Display scaling: what the largest pictures cost at 100 % and 200 %", "",
        f"Measured by `bench/display_scale.py` on {time.strftime('%Y-%m-%d')}, as "
        "[picture-bound.md](picture-bound.md) measures (time from the end of the ten-second wait to the picture's "
        "first pixels and its last pixel on the screen; peak resident memory one second later), on an Xvfb "
        f"screen of {LargeScreen.WIDTH} x {LargeScreen.HEIGHT}, where no picture is shrunk to fit. "
        "\"file\" counts both files. The bounds: 2 s and 512 MiB.", "",
        *sections]))


def measure_linux(build, scale, runs):
    picture_bound.BUILD = Path(build).resolve()
    screen = LargeScreen()
    try:
        return measure(screen, scale, runs, env=dict(screen.desktop.env, GDK_SCALE=str(scale)))
    finally:
        screen.desktop.close()


def main(arguments):
    today = None
    if "--today" in arguments:
        at = arguments.index("--today")
        today = arguments[at + 1]
        del arguments[at:at + 2]
    build, runs, windows_build = arguments[0], int(arguments[1]), arguments[2] if len(arguments) > 2 else None
    sections = []
    if today:
        sections += ["## Linux, 100 %, the program before display scaling", "",
                     f"Its release build, the same way, {runs} runs each.", "",
                     *table(measure_linux(today, 1, runs)), ""]
    for scale in (1, 2):
        sections += [f"## Linux, {scale * 100} %", "",
                     f"The release build (`bench/run`'s, g++ -O3), GDK_SCALE={scale}, {runs} runs each.", "",
                     *table(measure_linux(build, scale, runs)), ""]
        write(sections)
    if windows_build:
        program = str(Path(windows_build).resolve() / "frontend.exe")
        for scale in (1, 2):
            screen = LargeScreen()
            wine = WinePrefix(screen.desktop.env, registry=[(DISPLAY_DPI_KEY, "LogPixels", 96 * scale)])
            try:
                figures = measure(screen, scale, runs, (program, wine.env))
            finally:
                wine.stop()
                screen.desktop.close()
            sections += [f"## Windows under Wine, {scale * 100} %", "",
                         "The Windows release build (MinGW, -Os, its resampling -O3), "
                         f"LogPixels {96 * scale}, {runs} runs each.", "",
                         *table(figures), ""]
            write(sections)
    print(RESULTS.read_text())


if __name__ == "__main__":
    main(sys.argv[1:])
