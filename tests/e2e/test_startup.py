"""Start-up: the game is launched first, then the fixed wait, then either a
silent end (marker file) or the splash window.

Order and duration are read on the front end's own timeline: "launched" is
the moment it started the game (the stand-in's process creation), not when
the test started the front end, whose own start-up may take long on a cold
machine (a Wine prefix, say)."""

import os
import time

import pytest

from conftest import FRONTEND, GAME_COMMAND_LINE, ON_WINE, SHORT_WAIT_S, SLOWDOWN, without_privileges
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


def assert_waited_after_the_launch(game, moment, wait_s):
    """The game was started first, and the whole wait lay between its start
    and `moment` (the front end's end, or its window)."""
    assert game["time"] < moment, "the game runs before the front end goes on"
    assert moment - game["launched"] >= wait_s, "the whole wait follows the game's launch"


@pytest.mark.parametrize("content", [b"", b"// Temporary file created by frontend, do not remove\r\n",
                                     b"anything at all"], ids=["empty", "written-by-exit", "other"])
def test_marker_file_ends_the_start_silently_after_the_wait(installation, run_frontend, content):
    installation.marker.write_bytes(content)
    run = run_frontend()

    seen = watch_until_exit(run, (SHORT_WAIT_S + 60) * SLOWDOWN)
    assert run.wait_for_exit() == 0

    assert seen == set(), "no window may appear on the marker path"
    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.ended, SHORT_WAIT_S)
    assert installation.marker.read_bytes() == content


def make_marker_directory(installation):
    installation.marker.mkdir()


def make_unreadable_marker(installation):
    installation.marker.write_bytes(b"x")
    installation.marker.chmod(0)


@pytest.mark.parametrize("prepare", [lambda place: None, make_marker_directory],
                         ids=["absent", "directory"])
def test_splash_shows_when_the_marker_cannot_be_opened(installation, run_frontend, prepare):
    prepare(installation)
    run = run_frontend()
    window = run.wait_for_splash()

    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.shown, SHORT_WAIT_S)
    assert run.windows() == {window: "Yorvex"}


def test_splash_shows_when_the_marker_cannot_be_read(request, run_frontend):
    """File modes do not stop root, so the front end runs without root's
    power to read any file: on Linux, root without those capabilities; under
    Wine, whose server opens the files, the player's own account and prefix."""
    if ON_WINE:
        place = request.getfixturevalue("shared_installation")
        with place.editing():
            make_unreadable_marker(place)
        run = run_frontend(place=place, wine=request.getfixturevalue("player_wine"))
    else:
        place = request.getfixturevalue("installation")
        make_unreadable_marker(place)
        run = run_frontend(runner=without_privileges([]))

    window = run.wait_for_splash(timeout=(SHORT_WAIT_S + 60) * SLOWDOWN)

    game = assert_game_started_once_in(place)
    assert_waited_after_the_launch(game, run.shown, SHORT_WAIT_S)
    assert run.windows() == {window: "Yorvex"}


@pytest.mark.parametrize("linger", ["", "30"], ids=["game-ends-at-once", "game-keeps-running"])
def test_the_wait_lasts_whatever_the_game_does(installation, run_frontend, linger):
    installation.env["STANDIN_LINGER_QUAKE3"] = linger
    run = run_frontend()
    run.wait_for_splash()
    game = assert_game_started_once_in(installation)
    # Nothing cuts the wait short, not even the game ending during it.
    assert_waited_after_the_launch(game, run.shown, SHORT_WAIT_S)


def test_missing_game_still_waits_and_shows_the_splash(installation, run_frontend):
    installation.remove_game()
    run = run_frontend()
    window = run.wait_for_splash()

    # With no game, the test's own clock is all there is: a lower bound only.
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


def test_shipped_build_shows_the_splash_ten_seconds_after_the_launch(installation, run_frontend):
    run = run_frontend(FRONTEND)
    window = run.wait_for_splash(timeout=80 * SLOWDOWN)

    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.shown, 10.0)
    assert run.windows() == {window: "Yorvex"}


def test_shipped_build_ends_silently_between_ten_and_twelve_seconds_after_the_launch(installation, run_frontend):
    installation.marker.write_bytes(b"")
    run = run_frontend(FRONTEND)
    assert run.wait_for_exit(timeout=80 * SLOWDOWN) == 0

    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.ended, 10.0)
    assert run.ended - game["launched"] < 12.0, "the wait is not much longer than set"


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
