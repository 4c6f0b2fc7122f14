"""The list of skips and reruns that scripts/test prints at its end, from
the test files' JUnit reports and the entries a run left out."""

import pytest

from helpers import script_module

list_skips = script_module("list_skips")

REPORT = """<testsuites><testsuite name="pytest">
<testcase classname="a" name="test_ran"/>
<testcase classname="a" name="test_not_here"><skipped message="Skipped: no memcheck build"/></testcase>
<testcase classname="a" name="test_again"><properties><property name="rerun" value="Wine could not"/></properties>
</testcase>
</testsuite></testsuites>"""


@pytest.mark.parametrize("not_run, expected", [
    ([], ["Skipped test cases: 1",
          "  SKIPPED linux_x: test_not_here: no memcheck build",
          "Test cases run a second time: 1",
          "  RERUN linux_x: test_again: Wine could not"]),
    (["wine_startup: no toolkit: build it"],
     ["Skipped test cases: 2",
      "  SKIPPED wine_startup: every case: no toolkit: build it",
      "  SKIPPED linux_x: test_not_here: no memcheck build",
      "Test cases run a second time: 1",
      "  RERUN linux_x: test_again: Wine could not"]),
], ids=["reports-alone", "an-entry-left-out"])
def test_every_skip_and_rerun_is_listed(tmp_path, capsys, not_run, expected):
    (tmp_path / "linux_x.xml").write_text(REPORT)
    arguments = [str(tmp_path)]
    for line in not_run:
        arguments += ["--not-run", line]

    list_skips.main(arguments)

    assert capsys.readouterr().out.splitlines() == expected
