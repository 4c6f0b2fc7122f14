"""The front end's picture loading on valid BMPs of every kind and on a
corpus of damaged ones, each run under valgrind memcheck: damaged files give
the empty picture and a log message, never an invalid access or a crash."""

import os
import re
import subprocess
from pathlib import Path

import pytest

from corpus import FILE_TOO_LONG, bmp, damaged_pictures, rows, valid_pictures

PROBE = os.environ["FRONTEND_PICTURE_PROBE"]
RESULT = "loaded "
# Inputs the fuzzer once found troublesome stay here for good.
FOUND_BY_FUZZER = Path(__file__).resolve().parent / "fuzz_findings"
# Slow runners stretch every limit (scripts/test sets it).
SLOWDOWN = float(os.environ.get("FRONTEND_TEST_SLOWDOWN", "1"))
SUPPRESSIONS = Path(__file__).resolve().parent.parent / "valgrind.supp"


def load_all(directory, names, under_valgrind):
    command = [PROBE] + [str(directory / name) for name in names]
    if under_valgrind:
        command = ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--errors-for-leak-kinds=none",
                   "--quiet", f"--suppressions={SUPPRESSIONS}"] + command
    result = subprocess.run(command, capture_output=True, text=True, timeout=900 * SLOWDOWN)
    assert result.returncode == 0, f"exit {result.returncode}\n{result.stderr[-4000:]}"
    # Each file's log messages come just before its result line.
    loaded, messages, pending = {}, {}, []
    for line in result.stdout.splitlines():
        if line.startswith(RESULT):
            path, size = line[len(RESULT):].rsplit(": ", 1)
            loaded[Path(path).name], messages[Path(path).name], pending = size, "\n".join(pending), []
        else:
            pending.append(line)
    return loaded, messages


@pytest.fixture(scope="module")
def corpus(tmp_path_factory):
    directory = tmp_path_factory.mktemp("pictures")
    pictures = {**valid_pictures(), **{name: content for name, (content, _) in damaged_pictures().items()}}
    if FOUND_BY_FUZZER.is_dir():
        pictures.update({"fuzz-" + path.name: path.read_bytes() for path in FOUND_BY_FUZZER.iterdir()
                         if not path.name.startswith(".")})
    for name, content in pictures.items():
        (directory / name).write_bytes(content)
    return directory


@pytest.mark.parametrize("under_valgrind", [False, True], ids=["plain", "valgrind"])
def test_valid_pictures_load_at_their_size(corpus, under_valgrind):
    names = sorted(valid_pictures())
    loaded, _ = load_all(corpus, names, under_valgrind)
    for name in names:
        width, height = re.search(r"(\d+)x(\d+)$", name).groups()
        assert loaded[name] == f"{width}x{height}", name


@pytest.mark.parametrize("under_valgrind", [False, True], ids=["plain", "valgrind"])
def test_damaged_pictures_give_the_empty_picture_and_say_why(corpus, under_valgrind):
    names = sorted(set(os.listdir(corpus)) - set(valid_pictures()))
    loaded, messages = load_all(corpus, names, under_valgrind)
    assert {name: size for name, size in loaded.items() if size != "empty"} == {}
    reasons = {name: reason for name, (_, reason) in damaged_pictures().items()}
    for name in names:
        assert name in messages[name], f"no log message names {name}"
        # Inputs found by the fuzzer have no recorded reason; any refusal will do.
        assert reasons.get(name, "") in messages[name], f"{name} refused for another reason"


def test_missing_picture_is_reported_by_the_toolkit(tmp_path):
    loaded, messages = load_all(tmp_path, ["absent.bmp"], under_valgrind=False)
    assert loaded == {"absent.bmp": "empty"}
    assert "Failed to load image from file" in messages["absent.bmp"]


@pytest.mark.parametrize("under_valgrind", [False, True], ids=["plain", "valgrind"])
def test_a_huge_file_is_refused_before_it_is_read(tmp_path, under_valgrind):
    """Four gigabytes (a sparse file) behind a 16 x 16 picture's headers: read
    whole, it would exhaust the memory; the headers alone refuse it."""
    huge = tmp_path / "huge.bmp"
    huge.write_bytes(bmp(16, 16, 8, rows(16, 16, 8)))
    os.truncate(huge, 4 << 30)
    loaded, messages = load_all(tmp_path, ["huge.bmp"], under_valgrind)
    assert loaded == {"huge.bmp": "empty"}
    assert FILE_TOO_LONG in messages["huge.bmp"]
