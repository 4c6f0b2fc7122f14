"""The Linux benchmark's measurements; bench/run builds the programs and
calls this, and it writes bench/results/linux.md and the plot. The Windows
program's time to picture under Wine is bench/run-windows's (one way of
measuring it, bench/wine_timing.py).

Every time is wall-clock, taken on both sides where two processes meet (the
tests' stand-in game, tests/standins/standin.cpp, records the time of its first
instruction, "time" in its records), and a picture
counts as shown from the first moment its window's pixels match it, polled
on the X server after the window is mapped. Each figure is the median of
the runs, with min and max."""

import atexit
import os
import platform
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import date
from pathlib import Path

from screen import Screen, peak_rss_mib
from support import REPO, SHIPPED_WAIT_S
from support.bmp import bmp24
from support.installation import Installation

BUILD = Path(sys.argv[1])
# The tests' stand-in for the game and the opener (bench/run builds it).
STANDIN = BUILD / "tests" / "standin"
RUNS = int(sys.argv[2])
SIZES = [(640, 352), (1920, 1080), (4096, 2304)]
WAIT_S = SHIPPED_WAIT_S
WORK = Path(tempfile.mkdtemp(prefix="frontend-bench-"))
atexit.register(shutil.rmtree, WORK, ignore_errors=True)
RESULTS = REPO / "bench" / "results" / "linux.md"


def stamp(path):
    return float(path.read_text()) if path.exists() and path.read_text().strip() else None


def game_started(place):
    """The first instruction of the stand-in game's first start, if any."""
    starts = place.starts_of("quake3.exe")
    return starts[0]["time"] if starts else None


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def installation(width, height, marker=False):
    """An installation laid out as the tests lay it out, with a picture of
    the size and, if asked, the marker."""
    place = Installation(tempfile.mkdtemp(dir=WORK), STANDIN)
    shutil.copy(WORK / f"picture-{width}x{height}.bmp", place.picture)
    if marker:
        place.marker.write_bytes(b"x")
    return place


def environment(screen, place):
    return place.environment(screen.desktop.env)


def wait_for_the_game(place):
    while game_started(place) is None:
        time.sleep(0.001)
    return game_started(place)


def end(process):
    process.kill()
    process.wait()


def summary(values):
    values = [v for v in values if v is not None]
    return (statistics.median(values), min(values), max(values)) if values else (None, None, None)


def run_frontend(screen, width, height, measure_idle):
    place = installation(width, height)
    started = time.time()
    process = subprocess.Popen([BUILD / "frontend"], cwd=place.dir, env=environment(screen, place),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = screen.wait_for_picture(process, "Yorvex", width, height, timeout=40)
    game = game_started(place)
    time.sleep(0.5)
    result = {"launch": game - started, "wait": shown - game, "picture": shown - (game + WAIT_S),
              "rss": peak_rss_mib(process.pid)}
    if measure_idle:
        before = cpu_seconds(process.pid)
        time.sleep(10)
        result["idle_cpu"] = cpu_seconds(process.pid) - before
    end(process)
    return result


def run_marker_path(screen):
    place = installation(640, 352, marker=True)
    started = time.time()
    subprocess.run([BUILD / "frontend"], cwd=place.dir, env=environment(screen, place),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.time() - started


def run_shell_launcher(screen):
    place = installation(640, 352)
    started = time.time()
    process = subprocess.Popen(["sh", "-c", "quake3.exe +set vm_cgame 2 & sleep 10"], cwd=place.dir,
                               env=environment(screen, place), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    game = wait_for_the_game(place)
    os.killpg(process.pid, signal.SIGKILL)
    process.wait()
    return game - started


def run_frontend_launch(screen):
    """Start to the game's first instruction; the rest of the start is not
    waited for."""
    place = installation(640, 352, marker=True)
    started = time.time()
    process = subprocess.Popen([BUILD / "frontend"], cwd=place.dir, env=environment(screen, place),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = wait_for_the_game(place)
    end(process)
    return game - started


def run_floor_oninit(screen):
    place = installation(640, 352)
    env = environment(screen, place)
    env["BENCH_STAMP"] = str(place.records / "oninit.stamp")
    started = time.time()
    subprocess.run([BUILD / "bench" / "floor_oninit"], env=env, check=False)
    return stamp(place.records / "oninit.stamp") - started


def run_viewer(screen, command, name, width, height):
    picture = WORK / f"picture-{width}x{height}.bmp"
    started = time.time()
    process = subprocess.Popen([part.replace("{picture}", str(picture)) for part in command],
                               env=screen.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = screen.wait_for_picture(process, name, width, height)
    time.sleep(0.5)
    result = {"picture": shown - started, "rss": peak_rss_mib(process.pid)}
    end(process)
    return result


def ms(value):
    return "-" if value is None else f"{value * 1000:.0f}"


def row(label, values, unit=ms):
    median, low, high = summary(values)
    return f"| {label} | {unit(median)} | {unit(low)} | {unit(high)} |"


def main():
    for width, height in SIZES:
        (WORK / f"picture-{width}x{height}.bmp").write_bytes(bmp24(width, height))
    screen = Screen()
    figures = {"versions": ", ".join(
        subprocess.run(command, capture_output=True, text=True, shell=True, env=screen.desktop.env).stdout.strip()
        for command in ["wx-config --version | sed 's/^/wxWidgets /'", "feh --version | head -n 1",
                        "yad --version 2>/dev/null | sed 's/^/yad /'"])}
    try:
        # Start-up figures are small and the machine is noisy: take them
        # interleaved, twice as often, so that drift hits all three alike.
        figures["oninit"], figures["launch"], figures["shell"] = [], [], []
        for _ in range(2 * RUNS):
            figures["oninit"].append(run_floor_oninit(screen))
            figures["launch"].append(run_frontend_launch(screen))
            figures["shell"].append(run_shell_launcher(screen))
        figures["marker"] = [run_marker_path(screen) for _ in range(RUNS)]
        for width, height in SIZES:
            size = f"{width}x{height}"
            figures[size] = [run_frontend(screen, width, height, measure_idle=(i == 0)) for i in range(RUNS)]
            figures["floor " + size] = [run_viewer(screen, [str(BUILD / "bench" / "floor_window"), "{picture}"],
                                                   "Floor", width, height) for _ in range(RUNS)]
            figures["feh " + size] = [run_viewer(screen, ["feh", "--title", "BenchPeer", "{picture}"],
                                                 "BenchPeer", width, height) for _ in range(RUNS)]
            # yad's window is sized to hold the whole picture, as the others' are.
            figures["yad " + size] = [run_viewer(screen, ["yad", "--picture", "--size=orig", "--title=BenchPeer",
                                                          f"--width={width + 60}", f"--height={height + 130}",
                                                          "--filename={picture}"], "BenchPeer", width, height)
                                      for _ in range(RUNS)]
    finally:
        screen.desktop.close()
    write_results(figures)


def sizes_of_programs():
    linux = WORK / "frontend-stripped"
    shutil.copy(BUILD / "frontend", linux)
    subprocess.run(["strip", linux], check=True)
    windows = WORK / "frontend-stripped.exe"
    shutil.copy(REPO / "build" / "windows" / "frontend.exe", windows)
    subprocess.run(["x86_64-w64-mingw32-strip", windows], check=True)
    return linux.stat().st_size, windows.stat().st_size


def write_results(figures):
    def pick(name, key):
        return [run[key] for run in figures[name]]

    def med(values):
        return summary(values)[0]

    lines = [
        "# Linux: start-up, splash and memory", "",
        "Written by `bench/run` (`bench/measure.py`); bench/RESULTS.md says what the figures mean.", "",
        f"Machine: {platform.node()}, {os.cpu_count()} cores, {platform.machine()}, Linux {platform.release()}. "
        f"Date: {date.today()}. Runs per figure: {RUNS} (median, min, max). Xvfb with openbox.",
        "Versions: " + figures["versions"] + ".", "",
        "## Start-up (ms)", "", "| figure | median | min | max |", "|---|---|---|---|",
        row("launch latency: front end start to the game's first instruction", figures["launch"]),
        row("floor: a wx program's start to its OnInit", figures["oninit"]),
        row("floor: plain shell launcher (`sh -c 'quake3.exe … & sleep 10'`)", figures["shell"]),
        row("marker path: start to exit", figures["marker"]),
        "", "## Splash (ms; memory in MiB)", "",
        "| picture | figure | median | min | max |", "|---|---|---|---|---|",
    ]
    plot = []
    for width, height in SIZES:
        size = f"{width}x{height}"
        floor_build = [p - med(figures["oninit"]) for p in pick("floor " + size, "picture")]
        for label, values, unit in [
            (f"game start to first paint ({WAIT_S * 1000:.0f} set)", pick(size, "wait"), ms),
            ("time to picture after the wait", pick(size, "picture"), ms),
            ("floor: build and paint the same window", floor_build, ms),
            ("feh: start to picture", pick("feh " + size, "picture"), ms),
            ("yad: start to picture", pick("yad " + size, "picture"), ms),
            ("peak memory, front end", pick(size, "rss"), lambda v: f"{v:.1f}"),
            ("peak memory, floor", pick("floor " + size, "rss"), lambda v: f"{v:.1f}"),
            ("peak memory, feh", pick("feh " + size, "rss"), lambda v: f"{v:.1f}"),
            ("peak memory, yad", pick("yad " + size, "rss"), lambda v: f"{v:.1f}"),
        ]:
            lines.append(row(f"{size} | {label}", values, unit))
        plot.append((size, med(pick(size, "picture")), med(floor_build), med(pick("feh " + size, "picture")),
                     med(pick("yad " + size, "picture")), med(pick(size, "rss")), med(pick("floor " + size, "rss")),
                     med(pick("feh " + size, "rss")), med(pick("yad " + size, "rss"))))
    idle = [run["idle_cpu"] for size in SIZES for run in figures[f"{size[0]}x{size[1]}"] if "idle_cpu" in run]
    linux_size, windows_size = sizes_of_programs()
    small, large = plot[0], plot[-1]
    launch = med(figures["launch"])
    lines += [
        "", "## Goals, as ratios", "",
        f"- launch latency minus the floor's time to OnInit: {ms(launch - med(figures['oninit']))} ms "
        f"(goal: at most 5 ms); {launch / med(figures['shell']):.1f} × the shell launcher",
        f"- time to picture / floor's build and paint, 640x352: {small[1] / small[2]:.2f} (goal: at most 1.10)",
        f"- 4096x2304 later than 640x352 by {ms(large[1] - small[1])} ms (goal: at most 100 ms); "
        f"the floor's own difference: {ms(large[2] - small[2])} ms",
        f"- peak memory / floor's, 640x352: {small[5] / small[6]:.2f} (goal: at most 1.10); "
        f"/ feh's: {small[5] / small[7]:.2f}; / yad's: {small[5] / small[8]:.2f}",
        f"- time to picture / feh's: {small[1] / small[3]:.2f}; / yad's: {small[1] / small[4]:.2f} (640x352)",
        f"- CPU time while the splash sits idle for 10 s: {', '.join(f'{v:.2f}' for v in idle)} s (goal: 0.00)",
        "", "## Executables", "",
        f"- Linux `frontend` (stripped, toolkit shared): {linux_size / 1024:.0f} KiB",
        f"- Windows `frontend.exe` (stripped, static): {windows_size / 1024:.0f} KiB",
        "", "![Time to picture and peak memory](../time-and-memory.png)", "",
    ]
    RESULTS.parent.mkdir(exist_ok=True)
    RESULTS.write_text("\n".join(lines))
    data = WORK / "plot.dat"
    data.write_text("\n".join(" ".join(str(v) if i == 0 else f"{v * 1000:.1f}" if i <= 4 else f"{v:.1f}"
                                       for i, v in enumerate(entry)) for entry in plot) + "\n")
    subprocess.run(["gnuplot", "-e", f"""
        set terminal pngcairo size 1100,450; set output '{REPO / "bench" / "time-and-memory.png"}';
        set multiplot layout 1,2; set style data histograms; set style fill solid 0.8;
        set key top left reverse Left; set yrange [0:*];
        set title 'Time to picture (ms)'; plot '{data}' using 2:xtic(1) title 'front end (after the wait)',
          '' using 3 title 'wx floor', '' using 4 title 'feh', '' using 5 title 'yad';
        set title 'Peak memory (MiB)'; plot '{data}' using 6:xtic(1) title 'front end',
          '' using 7 title 'wx floor', '' using 8 title 'feh', '' using 9 title 'yad';
        unset multiplot"""], check=True)
    print(RESULTS.read_text())


if __name__ == "__main__":
    main()
