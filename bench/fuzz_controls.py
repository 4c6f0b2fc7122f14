"""How many runs and seconds each fuzzing control takes to its fault: each
control of scripts/fuzz run again and again, as the machine is and beside a
build that keeps both cores busy (the load averages are written down). A control that misses once is a failure
here as in the test run. Writes bench/results/fuzz-controls.md. Run by hand:

    scripts/lib/python bench/fuzz_controls.py [QUIET_RUNS] [BUSY_RUNS]

(30 and 10 by default, either may be 0; scripts/fuzz builds what it
needs). With FRONTEND_BENCH_BUSY_ELSEWHERE set (to what keeps the machine
busy, in words for the results), the second series starts no build of its
own: another command, a test run say, keeps the cores busy. A series of no runs keeps its section of the results file as it is,
so that the two series may be measured at different times. The test run
uses the random seed 1; here the runs go through the seeds 1, 2, 3 ...
(FRONTEND_FUZZ_CONTROL_SEED), so the figures also show that the control
does not depend on a lucky seed."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

from picture_bound import when_and_where
from support import REPO

RESULTS = REPO / "bench" / "results" / "fuzz-controls.md"
CONTROLS = {"the toolkit's BMP reader without the check": [],
            "the structure-aware target with the old row counter": ["--programs"],
            "PNG and JPEG past a splash's bound": ["--png-jpeg"]}
SAID = re.compile(r"^Control \S+: (\d+) runs in (\d+) s, fuzzer status (\d+)$", re.MULTILINE)


def run_control(kind, seed):
    """(runs, seconds, stopped on its fault) of one control run."""
    result = subprocess.run([REPO / "scripts" / "fuzz", *kind, "--control"], capture_output=True, text=True,
                            env=dict(os.environ, FRONTEND_FUZZ_CONTROL_SEED=str(seed)))
    said = SAID.search(result.stdout)
    runs, seconds = (int(said[1]), int(said[2])) if said else (None, None)
    return runs, seconds, result.returncode == 0


class BusyBuild:
    """A build of the project from scratch, again and again, on both cores:
    what a machine that builds beside the tests is like."""

    def __init__(self):
        self.directory = tempfile.mkdtemp(prefix="frontend-busy-build-")
        subprocess.run(["cmake", "-S", REPO, "-B", self.directory, "-DCMAKE_BUILD_TYPE=Release"], check=True,
                       stdout=subprocess.DEVNULL)
        self.process = subprocess.Popen(
            ["sh", "-c", 'while :; do cmake --build "$0" --clean-first --parallel 2 >/dev/null 2>&1; done',
             self.directory], start_new_session=True)

    def stop(self):
        os.killpg(self.process.pid, 9)
        self.process.wait()
        shutil.rmtree(self.directory, ignore_errors=True)


def measure(count, busy):
    """{control: [(runs, seconds, stopped)]}, and the machine's load
    averages (1 minute) at the start and the end."""
    figures = {}
    build = BusyBuild() if busy and not os.environ.get("FRONTEND_BENCH_BUSY_ELSEWHERE") else None
    load = [os.getloadavg()[0]]
    try:
        for name, kind in CONTROLS.items():
            figures[name] = [run_control(kind, seed) for seed in range(1, count + 1)]
            print(name, "busy" if busy else "quiet", figures[name], flush=True)
    finally:
        if build:
            build.stop()
    return figures, load + [os.getloadavg()[0]]


def table(title, measured):
    figures, load = measured
    lines = [f"### {title}", "", f"Load average (1 minute) {load[0]:.1f} at the start, {load[1]:.1f} at the end.",
             "", "| control | runs of it | stopped on its fault | runs to the fault: median (min-max) "
             "| seconds: median (min-max) |", "|---|---|---|---|---|"]
    for name, results in figures.items():
        stopped = [(runs, seconds) for runs, seconds, ok in results if ok and runs is not None]
        runs = [runs for runs, _ in stopped] or [0]
        seconds = [seconds for _, seconds in stopped] or [0]
        lines.append(f"| {name} | {len(results)} | {len(stopped)} | {statistics.median(runs):.0f} "
                     f"({min(runs)}-{max(runs)}) | {statistics.median(seconds):.0f} ({min(seconds)}-{max(seconds)}) |")
    return lines + [""]


def sections(text):
    """The results file's sections by their heading line."""
    found, heading = {}, None
    for line in text.splitlines():
        if line.startswith("### "):
            heading = line
            found[heading] = []
        if heading:
            found[heading].append(line)
    return found


def kept_section(prefix):
    """An earlier run's section whose heading starts with `prefix`."""
    earlier = sections(RESULTS.read_text()) if RESULTS.exists() else {}
    return next((lines + [""] for heading, lines in earlier.items() if heading.startswith(prefix)), [])


def main():
    quiet_runs = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    busy_runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    quiet = measure(quiet_runs, busy=False) if quiet_runs else None
    busy = measure(busy_runs, busy=True) if busy_runs else None
    quiet_title, busy_title = "### Runs of each in a row", "### Runs of each beside a build on both cores"
    RESULTS.write_text("\n".join([
        "# The fuzzing controls: runs and seconds to the fault", "",
        "Measured by `bench/fuzz_controls.py` (each series' date and machine under its heading). Each control as "
        "`scripts/fuzz --control` runs it (its seeds, `-runs` bound and options), with the random seeds 1 to N; a "
        "run that ends without its fault counts as not stopped. The runs include the seeds' own first runs; the "
        "seconds include the seeds' writing and the fuzzer's start.", "",
        *(table(f"{quiet_title[4:]}: {quiet_runs} ({when_and_where()}))", quiet) if quiet
          else kept_section(quiet_title)),
        *(table(f"{busy_title[4:]} ("
                f"{os.environ.get('FRONTEND_BENCH_BUSY_ELSEWHERE') or 'the project from scratch, again and again'}"
                f"): {busy_runs} "
                f"({when_and_where()}))", busy) if busy else kept_section(busy_title))]))
    missed = [name for measured in (quiet, busy) if measured for name, results in measured[0].items()
              if not all(ok for _, _, ok in results)]
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
