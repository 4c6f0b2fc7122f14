"""The Wine scenarios' rerun (pytest_runtest_protocol in tests/conftest.py),
run on small test files of its own through pytester: a test that failed
because Wine could not start a process runs once more and the second run
decides; any other failure stands at once, and so does Wine's failure the
second time."""

from pathlib import Path

import pytest

from support.wine import WINE_COULD_NOT_START_A_PROCESS

pytest_plugins = ["pytester"]

CONFTEST = Path(__file__).resolve().parents[1] / "conftest.py"

# The scenarios' own hook, loaded under a name of its own: the run around
# this file holds tests/conftest.py already.
HOOK_ONLY = f"""
import importlib.util

_spec = importlib.util.spec_from_file_location("scenarios_conftest", {str(CONFTEST)!r})
_module = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_module)
pytest_runtest_protocol = _module.pytest_runtest_protocol
"""

# A test that fails, run after run, with the failures given (None: passes
# that time), and counts its runs beside itself.
COUNTED_TEST = """
from pathlib import Path

RUNS = Path(__file__).with_name("runs")
FAILURES = {failures!r}


def test_case():
    run = int(RUNS.read_text()) if RUNS.exists() else 0
    RUNS.write_text(str(run + 1))
    failure = FAILURES[min(run, len(FAILURES) - 1)]
    if failure:
        raise RuntimeError(failure)
"""

WINES_FAILURE = f"the game could not be started {WINE_COULD_NOT_START_A_PROCESS}"
OTHER_FAILURE = "the splash window did not show (error 2: File not found.)"

CASES = [
    # (case, each run's failure, the outcome, how many runs)
    ("passes", [None], "passed", 1),
    ("wines-failure-then-passes", [WINES_FAILURE, None], "passed", 2),
    ("another-failure", [OTHER_FAILURE, None], "failed", 1),
    ("wines-failure-twice", [WINES_FAILURE, WINES_FAILURE], "failed", 2),
    ("wines-failure-then-another", [WINES_FAILURE, OTHER_FAILURE], "failed", 2),
]


@pytest.mark.parametrize("failures, outcome, runs", [case[1:] for case in CASES], ids=[case[0] for case in CASES])
def test_only_wines_failure_is_run_again_and_only_once(pytester, monkeypatch, failures, outcome, runs):
    monkeypatch.setenv("FRONTEND_PLATFORM", "wine")
    pytester.makeconftest(HOOK_ONLY)
    pytester.makepyfile(COUNTED_TEST.format(failures=failures))
    result = pytester.runpytest("-p", "no:cacheprovider")
    result.assert_outcomes(**{outcome: 1})
    assert int((pytester.path / "runs").read_text()) == runs
