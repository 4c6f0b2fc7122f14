"""Lists every skipped test case, with its reason, from the JUnit reports that
the test files leave in the given directories. CTest shows nothing of a test
file that passed, so without this a skip would pass unseen."""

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


def main(directories):
    skips = [line for directory in directories for line in skipped_cases(directory)]
    print(f"Skipped test cases: {len(skips)}")
    for line in skips:
        print(f"  SKIPPED {line}")


if __name__ == "__main__":
    main(sys.argv[1:])
