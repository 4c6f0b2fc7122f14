"""Both start paths and one whole splash session under valgrind memcheck: no
invalid access anywhere, and no memory definitely lost by the front end's
own code (the toolkit's and GTK's caches are theirs to keep)."""

# CTest platforms: linux

import os
import re
import shutil
import subprocess

import pytest

from scenario import CHECK_IT_OUT, CHECKBOX, EXIT, FRONTEND_SHORT_WAIT, MARKER_TEXT, ON_WINE, press
from support import REPO, SLOWDOWN
from support.desktop import matching, wait_until
from support.valgrind import memcheck_command

pytestmark = [pytest.mark.skipif(ON_WINE, reason="valgrind runs the Linux program"),
              pytest.mark.skipif("FRONTEND_MEMCHECK_UNAVAILABLE" in os.environ,
                                 reason=f"no programs for valgrind: {os.environ.get('FRONTEND_MEMCHECK_UNAVAILABLE')}")]

SOURCE_TREE = REPO / "src"


def sources_pattern(names):
    return re.compile(r"\((" + "|".join(re.escape(name) for name in names) + r"):\d+\)")


# Every source file of the front end, as valgrind names them in a stack.
OUR_SOURCES = sources_pattern(sorted(path.name for path in SOURCE_TREE.rglob("*.cpp")))
ALLOCATORS = re.compile(r"(malloc|calloc|realloc|operator new)")


def memcheck(log):
    return memcheck_command("--leak-check=full", "--show-leak-kinds=definite", "--num-callers=40",
                            f"--log-file={log}")


def leaks_of_our_own(log, sources=OUR_SOURCES):
    """Definitely lost blocks whose allocation was made by our own code."""
    ours = []
    for record in log.read_text().split("definitely lost in loss record")[1:]:
        frames = re.findall(r"==\d+==\s+(?:at|by) 0x[0-9A-F]+: (.*)", record)
        callers = [frame for frame in frames if not ALLOCATORS.search(frame)]
        if callers and sources.search(callers[0]):
            ours.append(callers[0])
    return ours


def test_the_check_sees_a_leak_of_our_own(tmp_path):
    """The check can fail: a program that loses memory it allocated itself,
    plainly and as a toolkit image, is caught with the same options."""
    log = tmp_path / "memcheck.log"
    probe = os.environ["FRONTEND_LEAK_PROBE"]
    subprocess.run(memcheck(log) + [probe], check=False, timeout=300 * SLOWDOWN,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    leaks = leaks_of_our_own(log, sources_pattern(["leak_probe.cpp"]))
    assert sorted(re.sub(r" \([^()]*:\d+\)$", "", leak) for leak in leaks) == \
        ["(anonymous namespace)::LoseAnArray()", "(anonymous namespace)::LoseAnImage()"], log.read_text()[-4000:]
    assert all(OUR_SOURCES.search(f"({name}:12)") for name in ("files_posix.cpp", "splash_frame.cpp",
                                                                 "bmp_structure.cpp", "frontend_app.cpp"))


def test_marker_path_under_memcheck(installation, run_frontend, tmp_path):
    log = tmp_path / "memcheck.log"
    installation.marker.write_bytes(MARKER_TEXT)
    run = run_frontend(runner=memcheck(log))

    assert run.wait_for_exit(timeout=180 * SLOWDOWN) == 0, log.read_text()[-4000:]
    assert leaks_of_our_own(log) == []


def test_splash_session_under_memcheck(desktop, installation, run_frontend, tmp_path):
    log = tmp_path / "memcheck.log"
    run = run_frontend(runner=memcheck(log))
    window = run.wait_for_splash(timeout=180 * SLOWDOWN)
    press(desktop, window, CHECKBOX)
    press(desktop, window, CHECK_IT_OUT)
    wait_until(lambda: installation.starts_of("xdg-open"), 60 * SLOWDOWN, what="the opener")
    press(desktop, window, EXIT)

    assert run.wait_for_exit(timeout=180 * SLOWDOWN) == 0, log.read_text()[-4000:]
    assert installation.marker.read_bytes() == MARKER_TEXT
    assert leaks_of_our_own(log) == []


def place_with_settings(installation, text):
    """The short-wait program copied into the installation with a settings
    file beside it."""
    program = installation.dir / "frontend"
    shutil.copy(FRONTEND_SHORT_WAIT, program)
    (installation.dir / "frontend.ini").write_text(text)
    return program


def test_settings_file_read_under_memcheck(installation, run_frontend, tmp_path):
    log = tmp_path / "memcheck.log"
    installation.marker.write_bytes(MARKER_TEXT)
    program = place_with_settings(installation, "[Game]\nWaitMilliseconds = 500\n[Game]\nArguments = +a \\b \"c\"\n"
                                                "[Splash]\nTitle = Ørken\nWebPage = https://example.org/x\n")
    run = run_frontend(program, runner=memcheck(log))

    assert run.wait_for_exit(timeout=180 * SLOWDOWN) == 0, log.read_text()[-4000:]
    # Split as the Windows runtime splits them: the backslash stays.
    assert installation.starts_of("quake3.exe")[0]["argv"] == ["+a", "\\b", "c"]
    assert leaks_of_our_own(log) == []


def test_refused_settings_file_under_memcheck(desktop, installation, run_frontend, tmp_path):
    log = tmp_path / "memcheck.log"
    program = place_with_settings(installation, "[Game]\nProgram = ..\\quake3.exe\n")
    run = run_frontend(program, runner=memcheck(log))
    dialogs = wait_until(lambda: matching(run.windows(), "Error$"), 180 * SLOWDOWN, what="the refusal")
    desktop.key("Return", dialogs[0])

    assert run.wait_for_exit(timeout=180 * SLOWDOWN) == 255, log.read_text()[-4000:]
    assert installation.starts_of("quake3.exe") == []
    assert leaks_of_our_own(log) == []
