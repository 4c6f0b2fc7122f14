#!/usr/bin/python3
"""Stand-in for the game and for the browser opener.

Installed under the name of the program it replaces; every start appends one
JSON line (arguments, working directory, time) to <name>.jsonl in
$STANDIN_RECORDS, then prints some chatter and lingers as told, the way the
real programs may.
"""

import json
import os
import sys
import time

name = os.path.basename(sys.argv[0])
record = {"argv": sys.argv[1:], "cwd": os.getcwd(), "time": time.time()}
with open(os.path.join(os.environ["STANDIN_RECORDS"], name + ".jsonl"), "a") as records:
    records.write(json.dumps(record) + "\n")
print(f"{name} stand-in chatter", flush=True)
print(f"{name} stand-in complaint", file=sys.stderr, flush=True)
linger = os.environ.get("STANDIN_LINGER_" + name.split(".")[0].replace("-", "_").upper())
if linger:
    time.sleep(float(linger))
