"""Tells whether a fuzzer's output holds a sanitizer's report of a fault
inside the toolkit's BMP reader itself (or other sources named): an
AddressSanitizer memory error or an UndefinedBehaviorSanitizer error whose
innermost frame is in that source, not a crash somewhere later.

    sanitizer_report.py OUTPUT [SOURCE...]   exit 0 and say what was found, or exit 1
                                             (SOURCE: file names, imagbmp.cpp by default)
"""

import re
import sys

READER = ["imagbmp.cpp"]
# AddressSanitizer's faults at the access itself ("SEGV" is not one).
ACCESS_FAULTS = ("heap-buffer-overflow", "stack-buffer-overflow", "global-buffer-overflow",
                 "heap-use-after-free", "container-overflow")


def fault_in_reader(output, sources=READER):
    names = "|".join(re.escape(source) for source in sources)
    lines = output.splitlines()
    for number, line in enumerate(lines):
        asan = re.search(r"ERROR: AddressSanitizer: ([\w-]+)", line)
        if asan and asan.group(1) in ACCESS_FAULTS:
            frame = next((later for later in lines[number + 1:] if re.match(r"\s*#0 ", later)), "")
            if re.search(names, frame):
                return f"{asan.group(1)} at {frame.strip()}"
        ubsan = re.search(r"(\S*(?:" + names + r"):\d+:\d+): runtime error: (.*)", line)
        if ubsan:
            return f"{ubsan.group(2)} at {ubsan.group(1)}"
    return None


if __name__ == "__main__":
    found = fault_in_reader(open(sys.argv[1], errors="replace").read(), sys.argv[2:] or READER)
    if found:
        print(f"Sanitizer report: {found}")
    sys.exit(0 if found else 1)
