"""Start-up: the game is launched first, then the fixed wait, then either a
silent end (marker file) or the splash window.

Order and duration are read on the front end's own timeline: "launched" is
the moment it started the game (the stand-in's process creation), not when
the test started the front end, whose own start-up may take long on a cold
machine (a Wine prefix, say)."""

# CTest platforms: linux wine

import ctypes
import os
import shutil
import time
from contextlib import contextmanager
from pathlib import Path

import pytest

from picture.corpus import damaged_pictures
from scenario import (BAND_MARGIN, CONTROL_BAND_HEIGHT, FRONTEND, FRONTEND_SHORT_WAIT, GAME_COMMAND_LINE,
                      MARKER_TEXT, ON_WINE, PICTURE_SIZE, SETTLE_S, SHIPPED_START_TIMEOUT, SHORT_WAIT_S,
                      START_TIMEOUT, answer_the_log_dialog, controls_right_edge, place_program,
                      tick_and_press_exit)
from support import SHIPPED_WAIT_S
from support.accounts import without_privileges
from support.bmp import bmp24
from windows_api import inspect_window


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

    seen = watch_until_exit(run, START_TIMEOUT)
    assert run.wait_for_exit() == 0

    assert seen == set(), "no window may appear on the marker path"
    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.ended, SHORT_WAIT_S)
    assert installation.marker.read_bytes() == content


def test_a_link_to_a_file_counts_as_the_marker(installation, run_frontend, tmp_path):
    """Reading through a link harms nothing, so a link at the marker's name
    to a file ends the start like the file itself."""
    (tmp_path / "marker-elsewhere").write_bytes(b"")
    installation.marker.symlink_to(tmp_path / "marker-elsewhere")
    run = run_frontend()
    assert run.wait_for_exit(timeout=START_TIMEOUT) == 0
    assert run.windows() == {}
    assert_game_started_once_in(installation)


@contextmanager
def opens_of(path):
    """Counts the opens of `path` from now on, by anyone, as the kernel
    reports them (inotify); a mere look-up (O_PATH) is no open."""
    libc = ctypes.CDLL(None, use_errno=True)
    in_open = 0x20
    event_size = 16  # struct inotify_event without a name: a watch on the file itself
    watcher = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
    assert watcher >= 0, os.strerror(ctypes.get_errno())
    try:
        assert libc.inotify_add_watch(watcher, os.fsencode(path), in_open) >= 0, os.strerror(ctypes.get_errno())
        seen = 0

        def count():
            nonlocal seen
            try:
                seen += len(os.read(watcher, 4096)) // event_size
            except BlockingIOError:
                pass
            return seen
        yield count
    finally:
        os.close(watcher)


@pytest.mark.skipif(ON_WINE, reason="only the Linux program can look a name up without opening what it leads to "
                                    "(O_PATH); the Windows one opens it with CreateFile")
@pytest.mark.parametrize("name", ["marker", "picture"])
def test_what_a_link_at_a_files_name_leads_to_is_not_opened_unless_a_file(installation, run_frontend, tmp_path,
                                                                          name):
    """Opening a device can itself do something (a serial line's modem
    signals), so the front end looks first and opens only a regular file,
    at the marker's name and at the picture's. A FIFO stands in for the
    device: its opens can be counted."""
    device = tmp_path / "a-device"
    os.mkfifo(device)
    planted = getattr(installation, name)
    planted.unlink(missing_ok=True)
    planted.symlink_to(device)
    with opens_of(device) as opens:
        run = run_frontend()
        run.wait_for_splash()
        assert opens() == 0
        # The count's own positive control: an open through the same link.
        os.close(os.open(planted, os.O_RDONLY | os.O_NONBLOCK))
        assert opens() == 1


def make_marker_directory(installation):
    installation.marker.mkdir()


def make_unreadable_marker(installation):
    installation.marker.write_bytes(b"x")
    installation.marker.chmod(0)


def make_marker_fifo(installation):
    """What another account may plant in a shared game directory: opening
    it for reading in the usual way would wait for a writer for ever."""
    os.mkfifo(installation.marker)


@pytest.mark.parametrize("prepare", [lambda place: None, make_marker_directory, make_marker_fifo],
                         ids=["absent", "directory", "fifo"])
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

    window = run.wait_for_splash()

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
    if linger:
        assert_still_running(installation, "quake3.exe", run.shown)


def assert_still_running(installation, program, moment):
    """The stand-in had not ended by `moment`, by its own records: the front
    end went on without waiting for it."""
    ends = installation.records_of(program, "end")
    assert not ends or ends[0]["time"] > moment, "the front end went on while the game was still running"


def test_the_marker_path_never_waits_for_the_game(installation, run_frontend):
    """With a game that keeps running, the front end's silent end comes while
    the game still runs."""
    installation.env["STANDIN_LINGER_QUAKE3"] = str(SHORT_WAIT_S + 40)
    installation.marker.write_bytes(b"")
    run = run_frontend()
    assert run.wait_for_exit(timeout=START_TIMEOUT) == 0
    assert_still_running(installation, "quake3.exe", run.ended)
    assert_waited_after_the_launch(assert_game_started_once_in(installation), run.ended, SHORT_WAIT_S)


def make_game_unstartable(installation):
    """A game file there that the system refuses to start."""
    installation.game.chmod(0o644)


# The toolkit's words for a failed start on Windows; the Linux program says
# the same. After them each system's reason: (case, how the game is spoilt,
# the reason).
LAUNCH_FAILURE = f"Execution of command '{GAME_COMMAND_LINE}' failed"
UNSTARTABLE = [("missing", lambda place: place.remove_game(),
                "(error 2: File not found.)" if ON_WINE else "(error 2: No such file or directory)")] + \
    ([] if ON_WINE else [("not-executable", make_game_unstartable, "(error 13: Permission denied)")])


@pytest.mark.parametrize("spoil, reason", [case[1:] for case in UNSTARTABLE], ids=[case[0] for case in UNSTARTABLE])
def test_a_game_that_cannot_start_is_logged_over_the_splash_after_the_wait(installation, run_frontend, spoil,
                                                                           reason):
    spoil(installation)
    run = run_frontend()
    window = run.wait_for_splash()

    # With no game, the test's own clock is all there is: a lower bound only.
    assert run.shown - run.started >= SHORT_WAIT_S
    assert installation.starts_of("quake3.exe") == []
    # The log shows the failed start over the splash once the event loop is
    # idle, on both platforms.
    dialogs = run.wait_for_log_dialog()
    assert set(run.windows()) == {window, *dialogs}
    text = run.log_dialog_text(dialogs[0])
    assert f"{LAUNCH_FAILURE} {reason}" in text, text


def test_a_game_that_cannot_start_is_not_reported_on_the_marker_path(installation, run_frontend):
    installation.remove_game()
    installation.marker.write_bytes(MARKER_TEXT)
    run = run_frontend()
    assert run.wait_for_exit(timeout=START_TIMEOUT) == 0
    if not ON_WINE:
        assert "Execution of command" not in run.output


# An RLE run past the picture's end: the toolkit's reader alone would write
# past its pixel buffer.
DAMAGED_RLE8, _ = damaged_pictures()["rle8-absolute-run-past-end"]


# The log's dialog is titled after the window: the settings file's title,
# or the compiled-in one without a file.
@pytest.mark.parametrize("content, title", [
    (None, None),
    (DAMAGED_RLE8, None),
    (b"BM\0\0", "Ørken – Die Rückkehr"),
], ids=["missing", "damaged-rle", "truncated-with-a-title"])
def test_unusable_picture_builds_a_window_of_controls_and_logs_why(desktop, installation, run_frontend,
                                                                   content, title):
    if content is None:
        installation.picture.unlink()
    else:
        installation.picture.write_bytes(content)
    program = None
    if title:
        program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
        settings.write_text(f"[Splash]\nTitle = {title}\n", encoding="utf-8")
    title = title or "Yorvex"
    run = run_frontend(program)
    window = run.wait_for_splash(title="^(?!.*Error$)")  # not the log's dialog, should it be up already
    assert desktop.title(window) == title

    # The loader's message comes up once the event loop is idle, and it is
    # the only thing besides the splash: no assertion dialog.
    dialogs = run.wait_for_log_dialog()
    assert set(run.windows()) == {window, *dialogs}
    assert len(dialogs) == 1
    assert desktop.title(dialogs[0]) == f"{title} Error"
    if ON_WINE:
        assert inspect_window(desktop, title=f"{title} Error")["title"] == f"{title} Error"
    assert run.is_running()

    # No picture's width to keep: the band, as wide as its controls need
    # (test_splash_window presses them), seen once the dialog is answered.
    answer_the_log_dialog(desktop, run, window, dialogs[0])
    _, _, width, height = desktop.client_rect(window)
    assert height == CONTROL_BAND_HEIGHT
    assert controls_right_edge(desktop, window, 0, title) + BAND_MARGIN <= width


def test_shipped_build_shows_the_splash_ten_seconds_after_the_launch(installation, run_frontend):
    run = run_frontend(FRONTEND)
    window = run.wait_for_splash(timeout=SHIPPED_START_TIMEOUT)

    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.shown, SHIPPED_WAIT_S)
    assert run.windows() == {window: "Yorvex"}


def test_shipped_build_ends_silently_between_ten_and_twelve_seconds_after_the_launch(installation, run_frontend):
    installation.marker.write_bytes(b"")
    run = run_frontend(FRONTEND)
    assert run.wait_for_exit(timeout=SHIPPED_START_TIMEOUT) == 0

    game = assert_game_started_once_in(installation)
    assert_waited_after_the_launch(game, run.ended, SHIPPED_WAIT_S)
    assert run.ended - game["launched"] < 12.0, "the wait is not much longer than set"


def test_missing_mod_directory_shows_an_empty_splash_and_creates_nothing(desktop, installation, run_frontend):
    installation.picture.unlink()
    installation.mod_dir.rmdir()
    run = run_frontend()
    window = run.wait_for_splash()

    dialogs = run.wait_for_log_dialog("the log's report of the missing picture")
    desktop.key("Return", dialogs[0])
    desktop.request_close(window)

    assert run.wait_for_exit() == 0
    assert not installation.mod_dir.exists(), "the game's directory is not the front end's to create"
    assert_game_started_once_in(installation)


def copy_program(executable, directory):
    """The front end (and, under Wine, the stand-in game, which Windows finds
    beside the program) in a directory, as a player's installation has it."""
    shutil.copy(executable, directory)
    if ON_WINE:
        shutil.copy(os.environ["FRONTEND_STANDIN_GAME_EXE"], directory)
    return Path(directory) / Path(executable).name


# Where the program lies, where it is started, and which directory it then
# works in: "installation" has the mod directory and a 640 x 352 picture,
# "other" another installation with a 320 x 200 picture, "elsewhere" and
# "bare" no mod directory at all.
@pytest.mark.parametrize("program_in, started_in, works_in", [
    ("installation", "elsewhere", "installation"),
    ("installation", "installation", "installation"),
    ("installation", "other", "other"),
    ("bare", "elsewhere", "elsewhere"),
], ids=["shortcut-without-start-in", "started-in-the-installation", "working-directory-with-mod-wins",
        "program-outside-any-installation"])
def test_the_working_directory_is_the_installation(desktop, installation, run_frontend, tmp_path,
                                                   program_in, started_in, works_in):
    other = tmp_path / "other"
    (other / "vostrelan").mkdir(parents=True)
    (other / "vostrelan" / "yorvex1.bmp").write_bytes(bmp24(320, 200))
    places = {"installation": installation.dir, "other": other, "elsewhere": tmp_path / "elsewhere",
              "bare": tmp_path / "bare"}
    places["elsewhere"].mkdir()
    places["bare"].mkdir()
    program = copy_program(FRONTEND_SHORT_WAIT, places[program_in])

    run = run_frontend(program, cwd=places[started_in])
    window = run.wait_for_splash()

    game = installation.starts_of("quake3.exe")[0]
    assert os.path.realpath(game["cwd"]) == os.path.realpath(places[works_in]), "the game inherits it"
    _, _, width, height = desktop.client_rect(window)
    if works_in == "installation":
        assert (width, height) == (PICTURE_SIZE[0], PICTURE_SIZE[1] + CONTROL_BAND_HEIGHT)
    elif works_in == "other":
        assert (width, height) == (320, 200 + CONTROL_BAND_HEIGHT)
    else:
        # Nowhere to find the picture, as before: the empty splash and the
        # toolkit's report of the missing file.
        assert height == CONTROL_BAND_HEIGHT
        run.wait_for_log_dialog("the log's report of the missing picture")
        return
    time.sleep(SETTLE_S)
    assert run.windows() == {window: "Yorvex"}, "no error window"

    # The player's choice is kept where the picture came from, and counts
    # at the next start from the same place.
    tick_and_press_exit(desktop, window, height - CONTROL_BAND_HEIGHT)
    assert run.wait_for_exit() == 0
    assert (places[works_in] / "vostrelan" / "yorvex.cfg").read_bytes() == MARKER_TEXT
    again = run_frontend(program, cwd=places[started_in])
    assert again.wait_for_exit(timeout=START_TIMEOUT) == 0
    assert len(installation.starts_of("quake3.exe")) == 2
