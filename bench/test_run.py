"""Where the time of README's test command goes: scripts/test run from a
fresh clone of the work tree's HEAD, every line it prints stamped with the
time it came, then each stage (packages, Linux builds, CTest) and each
CTest entry (start, end, duration) in a table. Writes
bench/results/test-run.md, or with --quick, for the inner loop
`scripts/test --quick`, bench/results/quick-run.md (with --fresh-toolkit,
which leaves the quick run without the scenarios under Wine,
quick-run-without-toolkit.md). Run by hand:

    scripts/lib/python bench/test_run.py [--quick] [--fresh-toolkit] [--from-log LOG] [--note TEXT]

--fresh-toolkit gives the run an empty toolkit cache (FRONTEND_TOOLKIT_CACHE),
so that the Windows toolkit and picture libraries are built as on a fresh
machine; --from-log reads the stamped log of an earlier run instead of
running one (its status is CTest's summary line); --note says what else
the machine did meanwhile."""

import argparse
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from picture_bound import when_and_where
from support import REPO

RESULTS = REPO / "bench" / "results"


def results_file(quick, fresh_toolkit):
    if not quick:
        return RESULTS / "test-run.md"
    return RESULTS / ("quick-run-without-toolkit.md" if fresh_toolkit else "quick-run.md")
STAMPED = re.compile(r"^(\d\d:\d\d:\d\d) (.*)$")
STAGE = re.compile(r"^== \d\d:\d\d:\d\d: (.*)$")
STARTED = re.compile(r"^\s*Start\s+\d+: (\S+)$")
ENDED = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+\s*(\**\w+(?: \w+)?)\s+([\d.]+) sec$")


def run(log, fresh_toolkit, quick):
    """scripts/test (with --quick when `quick`) in a fresh clone, its lines
    stamped into `log`; also samples the load average every half minute."""
    clone = Path(tempfile.mkdtemp(prefix="frontend-test-run-")) / "frontend"
    subprocess.run(["git", "clone", "--quiet", str(REPO), str(clone)], check=True)
    env = dict(os.environ)
    if fresh_toolkit:
        env["FRONTEND_TOOLKIT_CACHE"] = tempfile.mkdtemp(prefix="frontend-toolkit-cache-")
    loads = []
    done = threading.Event()

    def sample():
        while not done.wait(30):
            loads.append(os.getloadavg()[0])
    threading.Thread(target=sample, daemon=True).start()
    with open(log, "w") as out:
        process = subprocess.Popen([clone / "scripts" / "test", *(["--quick"] if quick else [])], cwd=clone, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, errors="replace")
        for line in process.stdout:
            out.write(f"{time.strftime('%H:%M:%S')} {line}")
        status = process.wait()
    done.set()
    shutil.rmtree(clone.parent, ignore_errors=True)
    return status, loads


def seconds(stamp, day_start):
    """Seconds from the log's first line; a run may pass midnight."""
    moment = datetime.datetime.strptime(stamp, "%H:%M:%S")
    value = (moment - day_start).total_seconds()
    return value if value >= 0 else value + 86400


def read_log(log):
    """(stages [(name, start)], tests {name: [start, end, result]}, end)
    in seconds from the first line."""
    stages, tests, first, last = [], {}, None, 0.0
    for line in Path(log).read_text(errors="replace").splitlines():
        stamped = STAMPED.match(line)
        if not stamped:
            continue
        if first is None:
            first = datetime.datetime.strptime(stamped[1], "%H:%M:%S")
        at, text = seconds(stamped[1], first), stamped[2]
        last = at
        if stage := STAGE.match(text):
            stages.append((stage[1], at))
        elif started := STARTED.match(text):
            tests[started[1]] = [at, None, None]
        elif ended := ENDED.match(text):
            entry = tests.setdefault(ended[1], [at - float(ended[3]), None, None])
            entry[1], entry[2] = at, ended[2].strip("*")
    return stages, tests, last


def minutes(value):
    return f"{int(value // 60)}:{int(value % 60):02d}"


def status_in(log):
    """0 when CTest's summary says no test failed, else 1."""
    summary = re.search(r"(\d+) tests failed out of", Path(log).read_text(errors="replace"))
    return 0 if summary and summary[1] == "0" else 1


def cache_words(fresh_toolkit, quick):
    if not fresh_toolkit:
        return "the toolkit and the Windows picture libraries in their cache"
    if quick:
        return "an empty toolkit cache (so the scenarios under Wine did not run)"
    return "an empty toolkit cache (the Windows toolkit and picture libraries built afresh)"


def write(stages, tests, end, status, loads, fresh_toolkit, quick, note):
    title = "The inner loop, `scripts/test --quick`" if quick else "README's test command"
    lines = [f"# {title}: where the time goes", "",
             f"Measured by `bench/test_run.py` on {when_and_where()}, 2 cores): "
             f"`scripts/test{' --quick' if quick else ''}` from a fresh "
             f"clone, {cache_words(fresh_toolkit, quick)}, "
             "the Debian packages installed. Times in minutes:seconds from the command's start.", "",
             *([note, ""] if note else []),
             f"Whole run: {minutes(end)}, status {status}."
             + (f" Load average (1 minute) sampled every 30 s: median {sorted(loads)[len(loads) // 2]:.1f}, "
                f"highest {max(loads):.1f}." if loads else ""), "",
             "## Stages", "", "| stage | from | to | takes |", "|---|---|---|---|"]
    for index, (name, start) in enumerate(stages):
        stop = stages[index + 1][1] if index + 1 < len(stages) else end
        lines.append(f"| {name} | {minutes(start)} | {minutes(stop)} | {minutes(stop - start)} |")
    lines += ["", "## CTest's entries, in the order they started", "",
              "| entry | started | ended | takes | result |", "|---|---|---|---|---|"]
    for name, (start, stop, result) in sorted(tests.items(), key=lambda item: item[1][0]):
        lines.append(f"| {name} | {minutes(start)} | {minutes(stop) if stop else '-'} | "
                     f"{minutes(stop - start) if stop else '-'} | {result or 'did not end'} |")
    results_file(quick, fresh_toolkit).write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--fresh-toolkit", action="store_true")
    parser.add_argument("--from-log")
    parser.add_argument("--note")
    options = parser.parse_args()
    if options.from_log:
        log, status, loads = options.from_log, status_in(options.from_log), []
    else:
        log = Path(tempfile.mkdtemp(prefix="frontend-test-run-log-")) / "test.log"
        status, loads = run(log, options.fresh_toolkit, options.quick)
        print(f"The stamped log: {log}")
    write(*read_log(log), status, loads, options.fresh_toolkit, options.quick, options.note)
    sys.exit(status)


if __name__ == "__main__":
    main()
