"""The front end's picture loading on valid BMPs of every kind and on a
corpus of damaged ones: damaged files give the empty picture and a log
message saying why, never an invalid access or a crash. The same corpus goes
through each build of the loader that the tests were given: the Debug build
(also under valgrind memcheck), the release flags and UBSan builds of g++
(scripts/test makes them), and the Windows program's loader under Wine."""

import os
import re
import subprocess
from pathlib import Path

import pytest

from picture.corpus import (FILE_TOO_LONG, NOT_REGULAR, bmp, damaged_pictures, damaged_pictures_by_row,
                            decoder_pictures, imagemagick_pictures, overflow_pictures, rows, valid_pictures)
from support import SLOWDOWN
from support.valgrind import memcheck_command
from support.wine import wine_environment, windows_path

RESULT = "loaded "
# The probe's --rows answer: "checked <file>: row <N>[: <reason>]".
CHECKED = re.compile(r"checked (?P<path>.+): row (?P<row>\d+)(?:: (?P<reason>.*))?$")
# Its --compare answer: "compared <file>: same WxH|same empty|refused|differs: ...".
COMPARED = re.compile(r"compared (?P<path>.+?): (?P<answer>same .*|refused|differs: .*)$")
# Inputs the fuzzer once found troublesome stay here for good.
FOUND_BY_FUZZER = Path(__file__).resolve().parent / "fuzz_findings"

# Each build of the loader, by the variable that names its probe.
BUILDS = {
    "debug": "FRONTEND_PICTURE_PROBE",
    # valgrind's: a Debug build without sanitizers, which the test build may
    # hold (valgrind and AddressSanitizer exclude each other).
    "memcheck": "FRONTEND_PICTURE_PROBE_MEMCHECK",
    "release": "FRONTEND_PICTURE_PROBE_RELEASE",
    "ubsan": "FRONTEND_PICTURE_PROBE_UBSAN",
    "wine": "FRONTEND_PICTURE_PROBE_WINDOWS",
}
LINUX_BUILDS = ["debug", "release", "ubsan"]


def probe_of(build):
    probe = os.environ.get(BUILDS[build])
    if not probe:
        pytest.skip(f"{BUILDS[build]} is not set: no {build} build of the picture probe to run")
    return probe


@pytest.fixture(scope="session")
def wine_prefix(tmp_path_factory):
    """A prefix of this run's own."""
    return str(tmp_path_factory.mktemp("wine"))


def run_probe(build, arguments, paths, under_valgrind=False, wine_prefix=None):
    """The probe's standard output for `paths`, after `arguments`."""
    probe = probe_of("memcheck" if under_valgrind else build)
    env = None
    if build == "wine":
        command = ["wine", probe] + arguments + [windows_path(path) for path in paths]
        env = {**os.environ, **wine_environment(wine_prefix)}
    else:
        command = [probe] + arguments + [str(path) for path in paths]
    if under_valgrind:
        command = memcheck_command("--quiet") + command
    result = subprocess.run(command, capture_output=True, text=True, timeout=900 * SLOWDOWN, env=env)
    assert result.returncode == 0, f"exit {result.returncode}\n{result.stdout[-2000:]}\n{result.stderr[-4000:]}"
    return result.stdout


def file_name(path):
    return path.replace("\\", "/").rsplit("/", 1)[-1]


def load_all(build, directory, names, under_valgrind=False, wine_prefix=None, pixels=None):
    """Loads the named files; with `pixels`, a directory, the probe writes
    each loaded picture's pixels there."""
    arguments = ["--pixels", windows_path(pixels) if build == "wine" else str(pixels)] if pixels else []
    stdout = run_probe(build, arguments, [directory / name for name in names], under_valgrind, wine_prefix)
    # Each file's log messages come just before its result line.
    loaded, messages, pending = {}, {}, []
    for line in stdout.splitlines():
        line = line.rstrip("\r")
        if line.startswith(RESULT):
            path, size = line[len(RESULT):].rsplit(": ", 1)
            name = file_name(path)
            loaded[name], messages[name], pending = size, "\n".join(pending), []
        else:
            pending.append(line)
    return loaded, messages


def assert_refused_for_their_reasons(loaded, messages, names, reasons):
    assert {name: size for name, size in loaded.items() if size != "empty"} == {}
    for name in names:
        assert name in messages[name], f"no log message names {name}"
        # Inputs found by the fuzzer have no recorded reason; any refusal will do.
        assert reasons.get(name, "") in messages[name], f"{name} refused for another reason: {messages[name]}"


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


@pytest.fixture(scope="module")
def overflows(tmp_path_factory):
    """The overflow pictures, too big to keep in the tree: {name: reason}."""
    directory = tmp_path_factory.mktemp("overflows")
    return directory, overflow_pictures(directory)


RUNS = [("debug", False), ("debug", True), ("release", False), ("ubsan", False), ("wine", False)]
RUN_IDS = ["debug", "debug-valgrind", "release", "ubsan", "wine"]


@pytest.mark.parametrize("build,under_valgrind", RUNS, ids=RUN_IDS)
def test_valid_pictures_load_at_their_size(corpus, build, under_valgrind, wine_prefix):
    names = sorted(valid_pictures())
    loaded, _ = load_all(build, corpus, names, under_valgrind, wine_prefix)
    for name in names:
        width, height = re.search(r"(\d+)x(\d+)$", name).groups()
        assert loaded[name] == f"{width}x{height}", name


@pytest.mark.parametrize("build,under_valgrind", RUNS, ids=RUN_IDS)
def test_damaged_pictures_give_the_empty_picture_and_say_why(corpus, build, under_valgrind, wine_prefix):
    names = sorted(set(os.listdir(corpus)) - set(valid_pictures()))
    loaded, messages = load_all(build, corpus, names, under_valgrind, wine_prefix)
    reasons = {name: reason for name, (_, reason) in damaged_pictures().items()}
    assert_refused_for_their_reasons(loaded, messages, names, reasons)


@pytest.mark.parametrize("build", LINUX_BUILDS + ["wine"])
def test_each_damaged_picture_is_refused_by_its_row(corpus, build, wine_prefix):
    """The structure check names the row of its table that refused a file,
    with that row's reason; a file it lets through (the toolkit's reader
    refuses it, or the picture is sound) is refused by no row."""
    table = damaged_pictures_by_row()
    names = sorted(table) + sorted(valid_pictures())
    stdout = run_probe(build, ["--rows"], [corpus / name for name in names], wine_prefix=wine_prefix)
    checked = {}
    for line in stdout.splitlines():
        answer = CHECKED.match(line.rstrip("\r"))
        if answer:
            checked[file_name(answer["path"])] = (int(answer["row"]) or None, answer["reason"])
    expected = {name: table[name][2] if name in table else None for name in names}
    assert {name: row for name, (row, _) in checked.items()} == expected
    for name, (row, reason) in checked.items():
        if row is not None:
            assert table[name][1] in reason, f"{name}: row {row} gave another reason: {reason}"


@pytest.fixture(scope="module")
def decoder_corpus(tmp_path_factory):
    """The reader's quirks and ImageMagick's BMPs: (directory, {name: the
    size it loads at, or "empty"})."""
    directory = tmp_path_factory.mktemp("decoder")
    expected = {}
    for name, (content, loads) in decoder_pictures().items():
        (directory / name).write_bytes(content)
        expected[name] = re.search(r"\d+x\d+$", name).group() if loads else "empty"
    for name in imagemagick_pictures(directory):
        expected[name] = re.search(r"\d+x\d+(?=\.bmp$)", name).group()
    return directory, expected


@pytest.mark.parametrize("build,under_valgrind", RUNS, ids=RUN_IDS)
def test_decoder_gives_the_toolkit_readers_pixels(corpus, decoder_corpus, build, under_valgrind, wine_prefix):
    """Every BMP the structure check lets through decodes to the toolkit's
    reader's pixels and alpha, or to no picture where that reader fails:
    the corpus, the reader's quirks (bit fields, alpha, its position in the
    file, RLE deltas), and ImageMagick's files of every kind it writes."""
    directory, expected = decoder_corpus
    paths = [corpus / name for name in sorted(os.listdir(corpus))] + [directory / name for name in sorted(expected)]
    stdout = run_probe(build, ["--compare"], paths, under_valgrind, wine_prefix)
    answers = {}
    for line in stdout.splitlines():
        compared = COMPARED.match(line.rstrip("\r"))
        if compared:
            answers[file_name(compared["path"])] = compared["answer"]
    assert len(answers) == len(paths)
    assert {name: answer for name, answer in answers.items() if answer.startswith("differs")} == {}
    for name in valid_pictures():
        assert answers[name] == "same " + re.search(r"\d+x\d+$", name).group(), name
    assert {name: answers[name] for name in expected} == {name: "same " + size for name, size in expected.items()}


@pytest.mark.parametrize("build", ["debug", "release", "ubsan", "wine"])
def test_row_counter_overflow_is_refused(overflows, build, wine_prefix):
    """Millions of deltas would take a 32-bit row counter round to just inside
    the picture; g++'s optimiser, assuming no overflow, once dropped the test
    that caught it. No RLE file of an allowed picture is long enough for them
    any more: every build refuses them from their length, before the walk
    (whose own stop the corpus and the structure-aware fuzzer's control
    check)."""
    directory, reasons = overflows
    loaded, messages = load_all(build, directory, sorted(reasons), wine_prefix=wine_prefix)
    assert_refused_for_their_reasons(loaded, messages, sorted(reasons), reasons)


@pytest.mark.parametrize("build", ["debug", "wine"])
def test_missing_picture_is_reported(tmp_path, build, wine_prefix):
    loaded, messages = load_all(build, tmp_path, ["absent.bmp"], wine_prefix=wine_prefix)
    assert loaded == {"absent.bmp": "empty"}
    assert "file does not exist" in messages["absent.bmp"]


@pytest.mark.parametrize("build", LINUX_BUILDS + ["wine"])
def test_only_a_regular_file_is_read(tmp_path, build, wine_prefix):
    """The picture's directory may be writable by others: a FIFO planted at
    the picture's name must not hang the start (nobody writes to it), a
    directory is no picture, and a link to a picture is followed."""
    os.mkfifo(tmp_path / "fifo.bmp")
    (tmp_path / "directory.bmp").mkdir()
    (tmp_path / "picture-4x3.bmp").write_bytes(bmp(4, 3, 24, rows(4, 3, 24)))
    (tmp_path / "link.bmp").symlink_to(tmp_path / "picture-4x3.bmp")
    loaded, messages = load_all(build, tmp_path, ["fifo.bmp", "directory.bmp", "link.bmp"], wine_prefix=wine_prefix)
    assert loaded == {"fifo.bmp": "empty", "directory.bmp": "empty", "link.bmp": "4x3"}
    assert NOT_REGULAR in messages["fifo.bmp"]
    # Windows refuses to open a directory as a file by itself ("Access denied").
    assert "directory.bmp" in messages["directory.bmp"]
    if build != "wine":
        assert NOT_REGULAR in messages["directory.bmp"]


@pytest.mark.parametrize("bits", [8, 24, 32])
def test_the_picture_is_opened_once(tmp_path, bits):
    """What the check saw is what the reader reads: one open of the path, for
    every depth, so that a file swapped in after the check never reaches
    the reader."""
    picture = tmp_path / f"picture-{bits}.bmp"
    picture.write_bytes(bmp(8, 4, bits, rows(8, 4, bits)))
    assert_opened_once(picture, "8x4")


def assert_opened_once(picture, size):
    """The debug probe loads `picture` at `size`, opening its path once."""
    calls = picture.parent / "calls"
    result = subprocess.run(["strace", "-f", "-e", "trace=open,openat,openat2,creat", "-o", str(calls),
                             probe_of("debug"), str(picture)], capture_output=True, text=True,
                            timeout=120 * SLOWDOWN)
    assert result.stdout.splitlines()[-1] == f"loaded {picture}: {size}"
    opens = [line for line in calls.read_text().splitlines() if f'"{picture}"' in line]
    assert len(opens) == 1, opens


@pytest.mark.parametrize("start,length,reason", [
    # Too long for a 16 x 16 picture, though not for a splash.
    (bmp(16, 16, 8, rows(16, 16, 8)), 4 << 30, FILE_TOO_LONG),
    # No BMP at all: longer than any picture the check lets through.
    (b"GIF89a" + b"\0" * 64, 40 << 20, "bytes, larger than any picture it may hold"),
], ids=["bmp-4GiB", "gif-40MiB"])
@pytest.mark.parametrize("under_valgrind", [False, True], ids=["plain", "valgrind"])
def test_a_huge_file_is_refused_before_it_is_read(tmp_path, start, length, reason, under_valgrind):
    """A sparse file behind a few bytes: read whole, it would take the
    memory; the headers and the length alone refuse it."""
    huge = tmp_path / "huge.bmp"
    huge.write_bytes(start)
    os.truncate(huge, length)
    loaded, messages = load_all("debug", tmp_path, ["huge.bmp"], under_valgrind)
    assert loaded == {"huge.bmp": "empty"}
    assert reason in messages["huge.bmp"]
