"""The cost of a picture at the picture check's size bound, run by hand:
the largest pictures it lets through (4096 x 2304 and 2304 x 4096 at 32 bits
a pixel with alpha, the costliest kind: 4 bytes a pixel in the file, the
reader's picture and the window's bitmap alike), a refused 54-byte header
claiming 23170 x 23170 and a refused 8K picture, beside a 1920 x 1080
picture. For each, the time from
the end of the ten-second wait to the picture on the screen (for the refused
header, to the empty splash window) and the program's peak memory, on Linux
(the release build bench/run makes) and, given the Windows build, under Wine.
Writes bench/results/picture-bound.md.

    scripts/lib/python bench/picture_bound.py LINUX_BUILD RUNS [WINDOWS_BUILD]
"""

import atexit
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import date
from pathlib import Path

from screen import Screen, peak_rss_mib
from support import REPO, SHIPPED_WAIT_S
from support.bmp import bmp, pattern_pixel
from support.installation import Installation
from wine_timing import WineScreen

WAIT_S = SHIPPED_WAIT_S
WORK = Path(tempfile.mkdtemp(prefix="frontend-bench-bound-"))
atexit.register(shutil.rmtree, WORK, ignore_errors=True)
RESULTS = REPO / "bench" / "results" / "picture-bound.md"


def pattern_bmp32(width, height):
    """A 32-bit bottom-up picture of pattern_pixel with opaque alpha, row by
    row through byte tables (a pixel at a time would take minutes)."""
    assert pattern_pixel(300, 7) == ((300 * 5 + 7) & 255, (7 * 3 + 300 // 7) & 255, (300 ^ 7) & 255)
    red_base = bytes((x * 5) & 255 for x in range(width))
    green_base = bytes((x // 7) & 255 for x in range(width))
    blue_base = bytes(x & 255 for x in range(width))
    shifted = [bytes((i + k) & 255 for i in range(256)) for k in range(256)]
    flipped = [bytes(i ^ k for i in range(256)) for k in range(256)]
    pixels = bytearray(4 * width * height)
    row = bytearray(4 * width)
    row[3::4] = b"\xff" * width
    for y in range(height):
        row[2::4] = red_base.translate(shifted[y & 255])
        row[1::4] = green_base.translate(shifted[(3 * y) & 255])
        row[0::4] = blue_base.translate(flipped[y & 255])
        start = 4 * width * (height - 1 - y)
        pixels[start:start + 4 * width] = row
    return bmp(width, height, 32, bytes(pixels))


def cases():
    """(name, file, width, height shown)."""
    return [
        ("1920 x 1080, 32 bits", pattern_bmp32(1920, 1080), 1920, 1080),
        ("4096 x 2304, 32 bits (largest allowed)", pattern_bmp32(4096, 2304), 4096, 2304),
        ("2304 x 4096, 32 bits (largest allowed)", pattern_bmp32(2304, 4096), 2304, 4096),
        ("23170 x 23170 header, 54 bytes (refused)", bmp(23170, 23170, 24, b""), 0, 0),
        ("7680 x 4320, 32 bits (refused)", pattern_bmp32(7680, 4320), 0, 0),
    ]


def wait_shown(screen, process, width, height, pixel=pattern_pixel):
    """When the picture of pixel(x, y) is on the screen (a resampled one's
    within two steps of rounding); for no picture, the empty window."""
    if width:
        return screen.wait_for_picture(process, "Yorvex", width, height, timeout=120, pixel=pixel,
                                       tolerance=0 if pixel is pattern_pixel else 2)
    deadline = time.time() + 120
    while time.time() < deadline:
        if screen.window_named("Yorvex", process.pid):
            return time.time()
        time.sleep(0.001)
    raise RuntimeError("no splash window within 120 s")


def run_once(screen, picture, width, height, windows=None, env=None, double_size=None, pixel=pattern_pixel):
    """(seconds from the end of the wait to the picture, peak MiB);
    `windows`: the Windows program and its Wine prefix's environment; `env`
    the Linux program's, `double_size` a file to put beside the picture as
    its @2x copy, `pixel` the picture shown."""
    if windows:
        program, env = windows
        place = Installation(tempfile.mkdtemp(dir=WORK),
                             windows_game=Path(program).parent / "tests" / "standin" / "quake3.exe")
        command = ["wine", program]
    else:
        place = Installation(tempfile.mkdtemp(dir=WORK), BUILD / "tests" / "standin")
        command = [str(BUILD / "frontend")]
        env = env or screen.desktop.env
    shutil.copy(picture, place.picture)
    if double_size:
        shutil.copy(double_size, place.mod_dir / "yorvex1@2x.bmp")
    output = place.records / "output.txt"
    log = open(output, "w")
    process = subprocess.Popen(command, cwd=place.dir, env=place.environment(env), stdout=log, stderr=log,
                               start_new_session=True)
    try:
        try:
            shown = wait_shown(screen, process, width, height, pixel)
        except RuntimeError as error:
            raise RuntimeError(f"{error}: status {process.poll()}, {output.read_text()[-2000:]}")
        # The peak is taken after the window has settled (wine turns into
        # the Windows process itself, same process id).
        time.sleep(1.0)
        memory = peak_rss_mib(process.pid)
    finally:
        process.kill()
        process.wait()
        log.close()
    (start,) = place.starts_of("quake3.exe")
    # Under Wine the process's creation as Wine recorded it; on Linux the
    # stand-in's first instruction (the kernel counts the fork in 10 ms ticks).
    launched = start["launched"] if windows else start["time"]
    shutil.rmtree(place.dir.parent)
    return shown - (launched + WAIT_S), memory


def measure(screen, runs, windows=None):
    figures = {}
    for name, content, width, height in cases():
        picture = WORK / "picture.bmp"
        picture.write_bytes(content)
        results = [run_once(screen, picture, width, height, windows) for _ in range(runs)]
        figures[name] = ([t for t, _ in results], [m for _, m in results], len(content))
    return figures


def table(figures):
    lines = ["| picture | file | time to picture, median (min-max) | peak memory, median (min-max) |",
             "|---|---|---|---|"]
    for name, (times, memory, size) in figures.items():
        lines.append(f"| {name} | {size / 2**20:.1f} MiB | {statistics.median(times) * 1000:.0f} ms "
                     f"({min(times) * 1000:.0f}-{max(times) * 1000:.0f}) | {statistics.median(memory):.0f} MiB "
                     f"({min(memory):.0f}-{max(memory):.0f}) |")
    return lines


def when_and_where():
    """Today and the machine, as the results files name them."""
    return f"{date.today()} ({platform.machine()}, {platform.freedesktop_os_release().get('PRETTY_NAME', '')}"


def write(sections):
    RESULTS.write_text("\n".join([
        "# The picture check's size bound: what the largest allowed picture costs", "",
        f"Measured by `bench/picture_bound.py` on {when_and_where()}, Xvfb {Screen.WIDTH} x {Screen.HEIGHT}). "
        "Time to picture "
        "runs from the end of the ten-second wait (the stand-in game's start plus ten seconds: its first instruction on Linux, its creation as Wine recorded it under Wine) to the first "
        "moment the window shows the picture's first pixels and the last pixel the screen has room for; for "
        "the refused pictures, to the empty splash window. Peak memory is the program's peak resident set "
        "(VmHWM), one second after that. The bounds these must stay within: 2 s and 512 MiB.", "",
        *sections]))


def main(measure=measure, write=write, results=RESULTS):
    """Measures on Linux and, given the Windows build, under Wine, writing
    each section as it is done; bench/png_jpeg_bound.py passes its own
    pictures and page."""
    runs = int(sys.argv[2])
    sections = []
    screen = Screen()
    try:
        sections += ["## Linux", "", f"The release build (`bench/run`'s, g++ -O3), {runs} runs each.", "",
                     *table(measure(screen, runs)), ""]
    finally:
        screen.desktop.close()
    write(sections)
    if len(sys.argv) > 3:
        screen = WineScreen()
        try:
            figures = measure(screen, runs, (str(Path(sys.argv[3]).resolve() / "frontend.exe"), screen.env))
        finally:
            screen.close()
        sections += ["## Windows, under Wine", "",
                     f"The Windows release build (MinGW, -Os) under Wine, {runs} runs each.", "",
                     *table(figures), ""]
        write(sections)
    print(results.read_text())


BUILD = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None

if __name__ == "__main__":
    main()
