"""The stand-ins' records, the tests' and the benchmarks'. Every stand-in
(tests/standins/), the Linux one and the Windows ones, appends one JSON
object a line to <program>.jsonl in its records directory ($STANDIN_RECORDS,
or $STANDIN_RECORDS_WINDOWS under Wine):

    {"event": "start", "time": first instruction, "launched": when its
     parent started it, ...}   and, when it ends by itself, {"event": "end", "time": ...}

"launched" is the front end's own timeline: on Linux the kernel's record of
the fork, in clock ticks (10 ms), never later than the fork; under Wine the
process's creation time.

A Linux start has argv, cwd and pid; a Windows one has command_line (as the
process received it), argv (as its C runtime split that line), cwd as a
Windows path and windows_pid."""

import json
from pathlib import Path

from support.wine import unix_path


def records_of(directory, program, event):
    """The records of one kind ("start" or "end"), in order; Windows starts
    get a Unix cwd as well."""
    path = Path(directory) / (program + ".jsonl")
    if not path.exists():
        return []
    records = [json.loads(line) for line in path.read_text().splitlines()]
    records = [record for record in records if record["event"] == event]
    for record in records:
        if "cwd" in record and record["cwd"][:2].upper() == "Z:":
            record["cwd"] = unix_path(record["cwd"])
    return records
