"""scripts/test --one: the command line it builds from a CTest entry's, and
the entry it picks for a file and a platform."""

import pytest

from helpers import script_module

run_one = script_module("run_one")

PYTEST = ["/usr/bin/python3", "-m", "pytest", "-p", "no:cacheprovider", "-v", "-rs"]


@pytest.mark.parametrize("entry_files, entry_options, arguments, expected", [
    (["{tests}/e2e/test_startup.py"], [], ["{tests}/e2e/test_startup.py::test_a"],
     ["{tests}/e2e/test_startup.py::test_a"]),
    (["{tests}/e2e/test_startup.py"], [], ["{tests}/e2e/test_startup.py", "-k", "marker"],
     ["{tests}/e2e/test_startup.py", "-k", "marker"]),
    (["{tests}/picture/a.py", "{tests}/picture/b.py"], ["-k", "not wine"], ["{tests}/picture/a.py"],
     ["-k", "not wine", "{tests}/picture/a.py"]),
    (["{tests}/picture/a.py", "{tests}/picture/b.py"], ["-k", "not wine"], ["{tests}/picture/a.py", "-k", "fifo"],
     ["{tests}/picture/a.py", "-k", "(not wine) and (fifo)"]),
], ids=["node-id", "file-and-k", "the-entrys-k-kept", "both-k-joined"])
def test_the_command_is_the_entrys_without_its_files_and_report(tmp_path, entry_files, entry_options, arguments,
                                                                 expected):
    for file in entry_files:
        path = tmp_path / file.format(tests="tests")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.touch()
    place = {"tests": tmp_path / "tests"}
    entry = PYTEST + entry_options + [f"--junitxml={tmp_path}/report.xml"] + [f.format(**place) for f in entry_files]

    command = run_one.command_line(entry, [argument.format(**place) for argument in arguments])

    assert command == PYTEST + [part.format(**place) for part in expected]


ENTRIES = [
    ("pictures", PYTEST + ["-k", "not wine", "/t/picture/a.py", "/t/picture/b.py"], {"LABELS": ["linux"]}),
    ("wine_pictures", PYTEST + ["-k", "wine", "/t/picture/a.py", "/t/picture/b.py"], {"LABELS": ["wine"]}),
    ("linux_startup", PYTEST + ["/t/e2e/test_startup.py"], {"LABELS": ["linux", "quick"]}),
    ("wine_startup", PYTEST + ["/t/e2e/test_startup.py"], {"LABELS": ["wine", "quick"]}),
]


@pytest.mark.parametrize("platform, files, picked", [
    ("linux", ["/t/e2e/test_startup.py"], "linux_startup"),
    ("wine", ["/t/e2e/test_startup.py"], "wine_startup"),
    ("wine", ["/t/picture/b.py"], "wine_pictures"),
    ("linux", ["/t/picture/a.py", "/t/picture/b.py"], "pictures"),
    ("linux", ["/t/picture/a.py", "/t/e2e/test_startup.py"], None),
    ("linux", ["/t/e2e/test_other.py"], None),
])
def test_the_entry_runs_the_files_on_the_platform(monkeypatch, platform, files, picked):
    monkeypatch.setattr(run_one, "ctest_entries", lambda build: iter(ENTRIES))
    if picked is None:
        with pytest.raises(SystemExit, match="No CTest entry"):
            run_one.entry_for("build", platform, files)
        return
    assert run_one.entry_for("build", platform, files)[0] == picked
