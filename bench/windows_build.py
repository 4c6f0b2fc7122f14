"""Size and speed of Windows builds side by side: for each build given as
LABEL=DIRECTORY (a directory holding the release zip, or an unpacked one with
frontend.exe), the stripped executable's and the zip's size, and the time
to picture under Wine: from the end of the ten-second wait (the moment the
front end started the game, as Wine recorded it, plus ten seconds) to the
first moment the window shows the picture. Runs are interleaved, so that the
machine's drift hits every build alike. Prints a Markdown section.

    /usr/bin/python3 bench/windows_build.py before=/tmp/before after=dist [RUNS]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "tests" / "e2e"))
sys.path.insert(0, str(REPO / "bench"))
from bmp import bmp24  # noqa: E402
from screen import Screen, peak_rss_mib  # noqa: E402

STANDIN_GAME = Path(os.environ.get("FRONTEND_BENCH_STANDIN_GAME",
                                   REPO / "build" / "windows" / "tests" / "standin" / "quake3.exe"))
WAIT_S = 10.0
WORK = Path(tempfile.mkdtemp(prefix="frontend-bench-windows-"))


def unpack(label, directory):
    """The build's stripped frontend.exe and the size of its zip (None when
    there is no zip)."""
    directory = Path(directory)
    zips = sorted(directory.glob("frontend-*-windows-x86_64.zip"))
    if zips:
        target = WORK / label
        with zipfile.ZipFile(zips[-1]) as archive:
            archive.extractall(target)
        return target / "frontend.exe", zips[-1].stat().st_size
    return directory / "frontend.exe", None


def time_to_picture(screen, program, env, title="Yorvex", arguments=(), memory=None):
    """Seconds from the end of the wait to the picture, in a fresh
    installation; appends the process's peak memory in MiB to `memory`."""
    place = Path(tempfile.mkdtemp(dir=WORK))
    (place / "vostrelan").mkdir()
    (place / "vostrelan" / "yorvex1.bmp").write_bytes(bmp24(640, 352))
    shutil.copy(STANDIN_GAME, place / "quake3.exe")
    run_env = dict(env, STANDIN_RECORDS_WINDOWS="Z:" + str(place).replace("/", "\\"))
    process = subprocess.Popen(["wine", program, *arguments], cwd=place, env=run_env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        shown = screen.wait_for_picture(process, title, 640, 352, timeout=90)
        if memory is not None:
            # wine turns into the Windows process itself (same process id).
            time.sleep(0.5)
            memory.append(peak_rss_mib(process.pid))
    finally:
        process.kill()
        process.wait()
    launched = float((place / "quake3.exe.log").read_text().split("\t")[1])
    return shown - (launched + WAIT_S)



def wine_prefix(screen):
    """A fresh Wine prefix, its server up: (environment, prefix)."""
    prefix = tempfile.mkdtemp(prefix="frontend-bench-wine-")
    env = dict(screen.desktop.env, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    subprocess.run(["wineserver", "--persistent"], env=env, check=False)
    subprocess.run(["wineboot", "--init"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return env, prefix


def close_wine(screen, env, prefix):
    subprocess.run(["wineserver", "--kill"], env=env, check=False)
    screen.desktop.close()
    shutil.rmtree(prefix, ignore_errors=True)


def main(arguments):
    runs = int(arguments[-1]) if arguments[-1].isdigit() else 5
    builds = dict(argument.split("=", 1) for argument in arguments if "=" in argument)
    programs = {label: unpack(label, directory) for label, directory in builds.items()}
    screen = Screen()
    env, prefix = wine_prefix(screen)
    times = {label: [] for label in builds}
    try:
        for _ in range(runs):
            for label, (program, _) in programs.items():
                times[label].append(time_to_picture(screen, program, env))
    finally:
        close_wine(screen, env, prefix)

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
