#!/usr/bin/python3
"""Stand-in for the game and for the browser opener.

Installed under the name of the program it replaces; every start appends one
JSON line to <name>.jsonl in $STANDIN_RECORDS, {"event": "start"}: arguments,
working directory, process id, the time of its first instruction ("time") and
the moment its parent started it ("launched", from the kernel's record of the
fork). Then it prints some chatter and lingers as told, the way the real
programs may, and records {"event": "end"} with its process id and time.
"""

import json
import os
import sys
import time


def launched():
    """When this process was forked, as a Unix time: the kernel counts it in
    clock ticks since boot, so it is independent of how slowly the
    interpreter started."""
    with open("/proc/self/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    since_boot = int(fields[19]) / os.sysconf("SC_CLK_TCK")
    return time.time() - (time.clock_gettime(time.CLOCK_BOOTTIME) - since_boot)


def record(**fields):
    with open(os.path.join(os.environ["STANDIN_RECORDS"], name + ".jsonl"), "a") as records:
        records.write(json.dumps(fields) + "\n")


now = time.time()
name = os.path.basename(sys.argv[0])
record(event="start", argv=sys.argv[1:], cwd=os.getcwd(), time=now, launched=launched(), pid=os.getpid())
print(f"{name} stand-in chatter", flush=True)
print(f"{name} stand-in complaint", file=sys.stderr, flush=True)
linger = os.environ.get("STANDIN_LINGER_" + name.split(".")[0].replace("-", "_").upper())
if linger:
    time.sleep(float(linger))
record(event="end", time=time.time(), pid=os.getpid())
