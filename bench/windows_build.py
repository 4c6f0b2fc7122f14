"""Size and speed of Windows builds side by side: for each build given as
LABEL=DIRECTORY (a directory holding the release zip, or an unpacked one with
frontend.exe), the executable's size (stripped, as the release zip holds it) and the zip's, and the time
to picture under Wine: from the end of the ten-second wait (the moment the
front end started the game, as Wine recorded it, plus ten seconds) to the
first moment the window shows the picture. Runs are interleaved, so that the
machine's drift hits every build alike. Prints a Markdown section.

    scripts/lib/python bench/windows_build.py before=/tmp/before after=dist [RUNS]
"""

import statistics
import sys
import zipfile
from pathlib import Path

from wine_timing import WORK, WineScreen, stripped, time_to_picture


def unpack(label, directory):
    """The build's stripped frontend.exe and the size of its zip: the
    program inside a release zip, or a stripped copy of a build folder's
    program (zip size None)."""
    directory = Path(directory)
    zips = sorted(directory.glob("frontend-*-windows-x86_64.zip"))
    if zips:
        target = WORK / label
        with zipfile.ZipFile(zips[-1]) as archive:
            archive.extractall(target)
        return target / "frontend.exe", zips[-1].stat().st_size
    return stripped(directory / "frontend.exe", f"{label}.exe"), None


def main(arguments):
    runs = int(arguments[-1]) if arguments[-1].isdigit() else 5
    builds = dict(argument.split("=", 1) for argument in arguments if "=" in argument)
    programs = {label: unpack(label, directory) for label, directory in builds.items()}
    screen = WineScreen()
    times = {label: [] for label in builds}
    try:
        for _ in range(runs):
            for label, (program, _) in programs.items():
                times[label].append(time_to_picture(screen, program, screen.env))
    finally:
        screen.close()

    print(f"| build | frontend.exe (stripped) | zip | time to picture under Wine, ms: median (min-max) of {runs} |")
    print("|---|---|---|---|")
    for label, (program, zip_size) in programs.items():
        values = times[label]
        zipped = "-" if zip_size is None else f"{zip_size:,} bytes ({zip_size / 2**20:.2f} MiB)"
        size = program.stat().st_size
        print(f"| {label} | {size:,} bytes ({size / 2**20:.2f} MiB) | {zipped} | "
              f"{statistics.median(values) * 1000:.0f} ({min(values) * 1000:.0f}-{max(values) * 1000:.0f}) |")


if __name__ == "__main__":
    main(sys.argv[1:])
