"""Start-up: the game is launched first, then the fixed wait, then either a
silent end (marker file) or the splash window."""

import os
import time

import pytest

from conftest import FRONTEND, GAME_COMMAND_LINE, ON_WINE, SHORT_WAIT_S, SLOWDOWN
from corpus import damaged_pictures
from desktop import matching, wait_until


def assert_game_started_once_in(installation):
    starts = installation.starts_of("quake3.exe")
    assert len(starts) == 1
    assert starts[0]["argv"] == GAME_COMMAND_LINE.split(" ")[1:]
    assert len(starts[0]["argv"]) == 15
    if ON_WINE:
        assert starts[0]["command_line"] == GAME_COMMAND_LINE, "passed on byte for byte"
    assert os.path.realpath(starts[0]["cwd"]) == os.path.realpath(installation.dir)
    return starts[0]


def watch_until_exit(run, timeout):
    """Polls the front end's windows until it ends; returns every name seen."""
    seen = set()
    deadline = time.monotonic() + timeout
    while run.is_running() and time.monotonic() < deadline:
        seen.update(run.windows().values())
        time.sleep(0.05)
    return seen


@pytest.mark.parametrize("content", [b"", b"// Temporary file created by frontend, do not remove\r\n",
                                     b"anything at all"], ids=["empty", "written-by-exit", "other"])
def test_marker_file_ends_the_start_silently_after_the_wait(installation, run_frontend, content):
    installation.marker.write_bytes(content)
    run = run_frontend()

    seen = watch_until_exit(run, (SHORT_WAIT_S + 20) * SLOWDOWN)
    assert run.wait_for_exit() == 0
    ended = time.time()

    assert seen == set(), "no window may appear on the marker path"
    game = assert_game_started_once_in(installation)
    assert game["time"] - run.started < SHORT_WAIT_S, "the game starts before the wait"
    assert ended - run.started >= SHORT_WAIT_S
    assert installation.marker.read_bytes() == content


def make_marker_directory(installation):
    installation.marker.mkdir()


def make_unreadable_marker(installation):
    if os.geteuid() == 0:
        pytest.skip("running as root: file modes do not stop root from reading the marker")
    installation.marker.write_bytes(b"x")
    installation.marker.chmod(0)


@pytest.mark.parametrize("prepare", [lambda place: None, make_marker_directory, make_unreadable_marker],
                         ids=["absent", "directory", "unreadable"])
def test_splash_shows_when_the_marker_cannot_be_opened(installation, run_frontend, prepare):
    prepare(installation)
    run = run_frontend()
    window = run.wait_for_splash()

    assert run.shown - run.started >= SHORT_WAIT_S
    assert_game_started_once_in(installation)
    assert run.windows() == {window: "Yorvex"}


@pytest.mark.parametrize("linger", ["", "30"], ids=["game-ends-at-once", "game-keeps-running"])
def test_the_wait_lasts_whatever_the_game_does(installation, run_frontend, linger):
    installation.env["STANDIN_LINGER_QUAKE3"] = linger
    run = run_frontend()
    run.wait_for_splash()
    game = assert_game_started_once_in(installation)
    # Nothing cuts the wait short, not even the game ending during it.
    assert run.shown - game["time"] >= SHORT_WAIT_S - 0.05


def test_missing_game_still_waits_and_shows_the_splash(installation, run_frontend):
    installation.remove_game()
    run = run_frontend()
    window = run.wait_for_splash()

    assert run.shown - run.started >= SHORT_WAIT_S
    assert installation.starts_of("quake3.exe") == []
    if ON_WINE:
        # Windows' toolkit logs the failed start; the log shows it over the
        # splash once the event loop is idle.
        dialogs = wait_until(lambda: matching(run.windows(), "Error$"), 10 * SLOWDOWN,
                             what="the log's error dialog")
        assert set(run.windows()) == {window, *dialogs}
    else:
        assert "quake3.exe" in run.output, "the toolkit reports the failed start on standard error"
        assert run.windows() == {window: "Yorvex"}


# An RLE run past the picture's end: the toolkit's reader alone would write
# past its pixel buffer.
DAMAGED_RLE8 = damaged_pictures()["rle8-absolute-run-past-end"]


@pytest.mark.parametrize("content", [None, DAMAGED_RLE8, b"BM\0\0"], ids=["missing", "damaged-rle", "truncated"])
def test_unusable_picture_builds_an_empty_window_and_logs_why(desktop, installation, run_frontend, content):
    if content is None:
        installation.picture.unlink()
    else:
        installation.picture.write_bytes(content)
    run = run_frontend()
    window = run.wait_for_splash()

    x, y, width, height = desktop.client_rect(window)
    assert height == 128
    if not ON_WINE:
        assert width <= 1, "a 0 x 0 picture leaves no width; X makes it one pixel"
    # (Windows widens a captioned window to its smallest width.)
    # The loader's message comes up once the event loop is idle, and it is
    # the only thing besides the splash: no assertion dialog.
    dialogs = wait_until(lambda: matching(run.windows(), "Error$"), 10 * SLOWDOWN,
                         what="the log's error dialog")
    assert set(run.windows()) == {window, *dialogs}
    assert len(dialogs) == 1
    assert run.is_running()


def test_default_build_waits_ten_seconds(installation, run_frontend):
    run = run_frontend(FRONTEND)
    window = run.wait_for_splash(timeout=40 * SLOWDOWN)

    game = assert_game_started_once_in(installation)
    assert game["time"] - run.started < 10
    assert run.shown - game["time"] >= 10.0 - 0.05
    assert run.windows() == {window: "Yorvex"}


def test_missing_mod_directory_shows_an_empty_splash_and_creates_nothing(desktop, installation, run_frontend):
    installation.picture.unlink()
    installation.mod_dir.rmdir()
    run = run_frontend()
    window = run.wait_for_splash()

    dialogs = wait_until(lambda: matching(run.windows(), "Error$"), 10 * SLOWDOWN,
                         what="the log's report of the missing picture")
    desktop.key("Return", dialogs[0])
    desktop.request_close(window)

    assert run.wait_for_exit() == 0
    assert not installation.mod_dir.exists(), "the game's directory is not the front end's to create"
    assert_game_started_once_in(installation)
