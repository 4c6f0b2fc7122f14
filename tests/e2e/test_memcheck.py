"""Both start paths and one whole splash session under valgrind memcheck: no
invalid access anywhere, and no memory definitely lost by the front end's
own code (the toolkit's and GTK's caches are theirs to keep)."""

import re
from pathlib import Path

import pytest

from conftest import MARKER_TEXT, ON_WINE, SLOWDOWN
from desktop import wait_until

pytestmark = pytest.mark.skipif(ON_WINE, reason="valgrind runs the Linux program")

SUPPRESSIONS = Path(__file__).resolve().parent.parent / "valgrind.supp"
OUR_SOURCES = re.compile(r"\((frontend_app|game_launcher|picture_loader|bmp_structure|splash_frame|"
                         r"platform_posix)\.cpp:\d+\)")
ALLOCATORS = re.compile(r"(malloc|calloc|realloc|operator new)")


def memcheck(log):
    return ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--errors-for-leak-kinds=none",
            "--leak-check=full", "--show-leak-kinds=definite", "--num-callers=40",
            f"--suppressions={SUPPRESSIONS}", f"--log-file={log}"]


def leaks_of_our_own(log):
    """Definitely lost blocks whose allocation was made by our own code."""
    ours = []
    for record in log.read_text().split("definitely lost in loss record")[1:]:
        frames = re.findall(r"==\d+==\s+(?:at|by) 0x[0-9A-F]+: (.*)", record)
        callers = [frame for frame in frames if not ALLOCATORS.search(frame)]
        if callers and OUR_SOURCES.search(callers[0]):
            ours.append(callers[0])
    return ours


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
    x, y, _, _ = desktop.client_rect(window)
    desktop.click(x + 36, y + 408)
    desktop.click(x + 170, y + 380)
    wait_until(lambda: installation.starts_of("xdg-open"), 60 * SLOWDOWN, what="the opener")
    desktop.click(x + 40, y + 380)

    assert run.wait_for_exit(timeout=180 * SLOWDOWN) == 0, log.read_text()[-4000:]
    assert installation.marker.read_bytes() == MARKER_TEXT
    assert leaks_of_our_own(log) == []
