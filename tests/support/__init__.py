"""What the tests, the benchmarks and the scripts share. pytest finds the
package through tests/pytest.ini; everything else runs through
scripts/lib/python, which puts it on the module path."""

import os
import re
from pathlib import Path

# The clone the code runs from.
REPO = Path(__file__).resolve().parents[2]

# The wait a player's copy has, as the build sets it (FRONTEND_SHIPPED_WAIT_MS
# in the root CMakeLists.txt), in seconds.
SHIPPED_WAIT_S = int(re.search(r"set\(FRONTEND_SHIPPED_WAIT_MS (\d+)\)",
                               (REPO / "CMakeLists.txt").read_text())[1]) / 1000

# Slow runners (valgrind, sanitizers) stretch every time limit of the tests
# and of the desktop they run on.
SLOWDOWN = float(os.environ.get("FRONTEND_TEST_SLOWDOWN", "1"))
