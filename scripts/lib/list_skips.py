"""Lists every skipped test case, with its reason, and every test case run a
second time (see tests/conftest.py), from the JUnit reports that the test
files leave in the given directories. CTest shows nothing of a test file
that passed, so without this a skip or a rerun would pass unseen.

    list_skips.py DIRECTORY... [--not-run "ENTRY: REASON"]...

--not-run lists, among the skips, a whole entry that the run left out
(scripts/test --quick without the Windows toolkit leaves out the scenarios
under Wine)."""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def skipped_cases(directory):
    for report in sorted(Path(directory).glob("*.xml")):
        for case in ElementTree.parse(report).iter("testcase"):
            skip = case.find("skipped")
            if skip is not None:
                reason = skip.get("message", "").removeprefix("Skipped: ")
                yield f"{report.stem}: {case.get('name')}: {reason}"


def rerun_cases(directory):
    for report in sorted(Path(directory).glob("*.xml")):
        for case in ElementTree.parse(report).iter("testcase"):
            for rerun in case.iterfind("properties/property[@name='rerun']"):
                yield f"{report.stem}: {case.get('name')}: {rerun.get('value')}"


def main(arguments):
    directories = [argument for index, argument in enumerate(arguments)
                   if argument != "--not-run" and (index == 0 or arguments[index - 1] != "--not-run")]
    not_run = [arguments[index + 1] for index, argument in enumerate(arguments[:-1]) if argument == "--not-run"]
    # In the cases' own shape: "entry: case: reason".
    skips = ["{}: every case: {}".format(*line.split(": ", 1)) for line in not_run]
    skips += [line for directory in directories for line in skipped_cases(directory)]
    print(f"Skipped test cases: {len(skips)}")
    for line in skips:
        print(f"  SKIPPED {line}")
    reruns = [line for directory in directories for line in rerun_cases(directory)]
    if reruns:
        print(f"Test cases run a second time: {len(reruns)}")
        for line in reruns:
            indented = line.replace("\n", "\n      ")
            print(f"  RERUN {indented}")


if __name__ == "__main__":
    main(sys.argv[1:])
