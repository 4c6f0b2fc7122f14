"""What the splash window's controls do, and what closing it leaves on disk."""

# CTest platforms: linux wine

import os
import re
import resource
import select
import shutil
import signal
import stat
import subprocess
import time

import pytest

from scenario import (CHECK_IT_OUT, CHECKBOX, EXIT, FRONTEND_SHORT_WAIT, MARKER_TEXT, ON_WINE, OPENER_TIMEOUT,
                      SETTLE_S, START_TIMEOUT, WEB_PAGE_ADDRESS, answer_the_log_dialog, answered_failure_report,
                      exit_keeps_the_tick, press, place_program, tick_and_exit, tick_and_press_exit,
                      wait_for_the_interpreter, wait_for_the_opener)
from support import SLOWDOWN
from support.bmp import bmp24
from support.desktop import matching, wait_until
from support.wine import WinePrefix, windows_path
from windows_api import inspect_window, virtual_store_copy

STARTF_USESHOWWINDOW = 0x1
SW_HIDE = 0


def press_check_it_out(desktop, window, installation, times):
    """Presses "Check it out" `times` times, each once the opener has
    recorded the last press and the window takes input again (input is off
    while the interpreter runs)."""
    for presses in range(1, times + 1):
        press(desktop, window, CHECK_IT_OUT)
        wait_for_the_opener(installation, presses)
        wait_for_the_interpreter(installation, desktop)


def test_check_it_out_opens_the_page_each_time_and_the_window_stays(desktop, installation, run_frontend):
    # The opener keeps running, as a browser may; the button must not wait for
    # it. (Wine's own browser launcher does wait for it, so not there.)
    if not ON_WINE:
        installation.env["STANDIN_LINGER_XDG_OPEN"] = "60"
    run = run_frontend()
    window = run.wait_for_splash()
    press(desktop, window, CHECKBOX)
    press_check_it_out(desktop, window, installation, 3)
    assert [start["argv"] for start in installation.starts_of("xdg-open")] == [[WEB_PAGE_ADDRESS]] * 3
    assert run.is_running()
    if not ON_WINE:  # under Wine, the opener is started by Wine's own browser launcher
        assert "xdg-open stand-in" not in run.output, "the opener's chatter stays off the terminal"

    exit_keeps_the_tick(desktop, run, window, installation)


@pytest.mark.parametrize("checkbox_clicks, before, after", [
    (0, None, None),
    (1, None, MARKER_TEXT),
    (1, b"// an older, much longer marker file\r\n" * 20, MARKER_TEXT),
    (2, None, None),
    (2, b"left alone", b"left alone"),
    (3, None, MARKER_TEXT),
], ids=["clear", "ticked", "ticked-truncates", "tick-then-clear", "cleared-leaves-file", "ticked-again"])
def test_exit_writes_the_marker_only_when_ticked(desktop, installation, splash, checkbox_clicks, before, after):
    run, window = splash
    if before is not None:
        installation.marker.write_bytes(before)
    for _ in range(checkbox_clicks):
        press(desktop, window, CHECKBOX)

    press(desktop, window, EXIT)

    assert run.wait_for_exit() == 0
    if after is None:
        assert not installation.marker.exists()
    else:
        assert installation.marker.read_bytes() == after


@pytest.fixture(scope="module")
def interpreter_wine(desktop, tmp_path_factory):
    """A Wine prefix whose command interpreter (COMSPEC, which Wine takes from
    its registry) is tests/standins/standin_interpreter.cpp."""
    directory = tmp_path_factory.mktemp("interpreter")
    stand_in = directory / "interpreter.exe"
    shutil.copy(os.environ["FRONTEND_STANDIN_INTERPRETER_EXE"], stand_in)
    wine = WinePrefix(desktop.env, registry=[("HKCU\\Environment", "COMSPEC", windows_path(stand_in))])
    wine.comspec = windows_path(stand_in)
    yield wine
    wine.stop()


def interpreter_starts(installation):
    return [{"hidden": start["flags"] & STARTF_USESHOWWINDOW != 0 and start["show"] == SW_HIDE,
             "console window shown": start["console"] and start["visible"], "command_line": start["command_line"]}
            for start in installation.starts_of("interpreter")]


@pytest.mark.skipif(not ON_WINE, reason="the Linux program's interpreter is /bin/sh, which has no window")
def test_check_it_out_never_shows_the_interpreters_console(desktop, installation, run_frontend, interpreter_wine):
    run = run_frontend(wine=interpreter_wine)
    window = run.wait_for_splash()
    press(desktop, window, CHECKBOX)
    for presses in (1, 2):
        press(desktop, window, CHECK_IT_OUT)
        wait_until(lambda: len(interpreter_starts(installation)) == presses, OPENER_TIMEOUT,
                   what=f"interpreter start number {presses}")
        wait_until(lambda: inspect_window(desktop, interpreter_wine)["enabled"], OPENER_TIMEOUT,
                   what="the window to take input again")

    assert interpreter_starts(installation) == [
        {"hidden": True, "console window shown": False,
         "command_line": f"{interpreter_wine.comspec} /c start {WEB_PAGE_ADDRESS}"}] * 2
    assert run.windows() == {window: "Yorvex"}, "the splash stays, with nothing over it"
    exit_keeps_the_tick(desktop, run, window, installation)


# Long enough that a press made once the interpreter's start is recorded
# lands while it still runs, however slow the machine.
INTERPRETER_LINGER_S = 8 * SLOWDOWN


@pytest.mark.skipif(not ON_WINE, reason="the Linux program's interpreter, /bin/sh, puts the opener in the "
                                        "background and ends at once: there is no wait to hold")
def test_check_it_out_takes_no_input_until_the_interpreter_has_ended(desktop, installation, run_frontend,
                                                                     interpreter_wine):
    installation.env["STANDIN_LINGER_INTERPRETER"] = str(INTERPRETER_LINGER_S)
    run = run_frontend(wine=interpreter_wine)
    window = run.wait_for_splash()
    press(desktop, window, CHECKBOX)
    press(desktop, window, CHECK_IT_OUT)
    wait_until(lambda: installation.starts_of("interpreter"), OPENER_TIMEOUT, what="the interpreter's start")

    pressed = time.time()
    press(desktop, window, EXIT)
    wait_until(lambda: installation.records_of("interpreter", "end"), OPENER_TIMEOUT + INTERPRETER_LINGER_S,
               what="the interpreter's end")
    assert pressed < installation.records_of("interpreter", "end")[0]["time"], \
        "Exit was pressed while the interpreter ran"
    wait_until(lambda: inspect_window(desktop, interpreter_wine)["enabled"], OPENER_TIMEOUT,
               what="the window to take input again")
    time.sleep(SETTLE_S)
    assert run.is_running(), "Exit pressed while the interpreter ran did nothing"
    assert not installation.marker.exists()

    exit_keeps_the_tick(desktop, run, window, installation)


def close_with_alt_f4(desktop, window):
    desktop.key("alt+F4", window)


def close_through_window_manager(desktop, window):
    desktop.request_close(window)


@pytest.mark.parametrize("close", [close_with_alt_f4, close_through_window_manager],
                         ids=["alt-f4", "close-request"])
def test_closing_the_window_never_writes_the_marker(desktop, installation, splash, close):
    run, window = splash
    press(desktop, window, CHECKBOX)

    close(desktop, window)

    assert run.wait_for_exit() == 0
    assert not installation.marker.exists()


# The access keys the labels underline, with Alt or alone; the check box's
# label has none.
@pytest.mark.parametrize("web_page_key, exit_key", [("alt+c", "alt+e"), ("c", "e"), ("alt+C", "E")],
                         ids=["alt", "alone", "either-case"])
def test_mnemonics_press_the_buttons(desktop, installation, splash, web_page_key, exit_key):
    run, window = splash
    press(desktop, window, CHECKBOX)

    desktop.key(web_page_key, window)
    wait_for_the_opener(installation)
    wait_for_the_interpreter(installation, desktop)
    desktop.key(exit_key, window)

    assert run.wait_for_exit() == 0
    assert installation.marker.read_bytes() == MARKER_TEXT


@pytest.mark.parametrize("keys, ends, opens_page, marker", [
    (["space"], False, False, None),
    (["Tab", "space"], True, False, None),
    (["Tab", "Tab", "space"], False, True, None),
    (["Tab", "Tab", "Tab", "space", "shift+Tab", "shift+Tab", "space"], True, False, MARKER_TEXT),
    (["Tab", "Tab", "Tab", "Return", "Tab", "Return"], True, False, MARKER_TEXT),
    (["shift+Tab", "space", "Escape"], True, False, None),
    (["Tab", "Tab", "Tab", "Tab", "Return"], True, False, None),
], ids=["nothing-focused", "exit", "web-page-button", "checkbox-then-back-to-exit", "return-presses",
        "escape-closes-without-the-marker", "tab-wraps-around"])
def test_the_keyboard_alone_works_the_window(desktop, installation, splash, keys, ends, opens_page, marker):
    """The same keys on both platforms: Tab moves the keyboard focus from
    nothing to Exit, the web-page button and the checkbox (and round again),
    Shift+Tab back; Space or Return presses the focused control; Escape
    closes the window as its close box does, writing nothing."""
    run, window = splash
    for key in keys:
        desktop.key(key, window)

    if ends:
        assert run.wait_for_exit() == 0
    if opens_page:
        wait_for_the_opener(installation)
    time.sleep(SETTLE_S)  # whatever else the keys did has happened by now
    assert run.is_running() != ends
    assert len(installation.starts_of("xdg-open")) == opens_page
    assert (installation.marker.read_bytes() if installation.marker.exists() else None) == marker


def test_next_start_after_ticked_exit_is_silent(desktop, installation, run_frontend):
    first = run_frontend()
    tick_and_exit(desktop, first)
    assert first.wait_for_exit() == 0

    second = run_frontend()
    assert second.wait_for_exit() == 0
    assert len(installation.starts_of("quake3.exe")) == 2


def with_umask(umask):
    """A runner that starts the front end with this umask."""
    return ["sh", "-c", f'umask {umask:03o} && exec "$@"', "sh"]


@pytest.mark.skipif(ON_WINE, reason="Windows files have no Unix modes; Wine's own ones mean nothing to a player")
@pytest.mark.parametrize("umask", [0o022, 0o002], ids=["umask-022", "umask-002"])
def test_the_marker_is_for_every_account_of_the_installation(desktop, shared_installation, run_frontend, player,
                                                            umask):
    """The marker is created read and write for everybody, less the umask, so
    that another account starting the front end in the same installation
    sees the tick."""
    place = shared_installation
    with place.editing():
        first = run_frontend(place=place, runner=with_umask(umask))
        tick_and_exit(desktop, first)
        assert first.wait_for_exit() == 0
    assert place.marker.read_bytes() == MARKER_TEXT
    assert stat.S_IMODE(place.marker.stat().st_mode) == 0o666 & ~umask

    # The account runs its own copy, as it would from the installation, and
    # its stand-in game adds to the records root's started.
    (place.records / "quake3.exe.jsonl").chmod(0o666)
    program = place.bin / "frontend"
    shutil.copy(FRONTEND_SHORT_WAIT, program)
    place.env.update(player.env({}))
    second = run_frontend(program, place=place, runner=player.command(with_umask(umask)))
    assert second.wait_for_exit(timeout=START_TIMEOUT) == 0, "the account's start ends silently"
    assert second.windows() == {}
    assert len(place.starts_of("quake3.exe")) == 2


def make_opener_fail(installation):
    (installation.bin / "xdg-open").write_text("#!/bin/sh\necho no browser >&2\nexit 3\n")


# (how the opener is spoiled, whether the Linux program says so: without
# xdg-open it tells the player what to install; under Wine the browser
# launcher is Wine's)
@pytest.mark.parametrize("spoil, says_so", [(lambda place: (place.bin / "xdg-open").unlink(), not ON_WINE),
                                            (make_opener_fail, False)],
                         ids=["opener-missing", "opener-failing"])
def test_check_it_out_without_a_working_opener_leaves_the_window_usable(desktop, installation, run_frontend, spoil,
                                                                        says_so):
    spoil(installation)
    run = run_frontend()
    window = run.wait_for_splash()
    press(desktop, window, CHECKBOX)
    for _ in range(2):
        press(desktop, window, CHECK_IT_OUT)
        wait_for_the_interpreter(installation, desktop)
        if says_so:
            (dialog,) = run.wait_for_log_dialog("the message that there is no opener")
            answer_the_log_dialog(desktop, run, window, dialog)

    assert run.is_running()
    exit_keeps_the_tick(desktop, run, window, installation)


@pytest.mark.skipif(ON_WINE, reason="each press starts cmd, start and Wine's browser launcher: minutes under Wine")
def test_many_presses_of_check_it_out_keep_the_window_responsive(desktop, installation, splash):
    run, window = splash
    press(desktop, window, CHECKBOX)
    press_check_it_out(desktop, window, installation, 200)

    exit_keeps_the_tick(desktop, run, window, installation)


def mount_mod_dir(installation, size, directory=None):
    """Puts the installation's vostrelan directory (or `directory`, which it
    links to), picture inside, on a small file system of its own (file modes
    do not stop root; a mount does)."""
    picture = installation.picture.read_bytes()
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs",
                              str(directory or installation.mod_dir)], capture_output=True, text=True)
    if mounted.returncode != 0:
        pytest.skip(f"cannot mount a file system here: {mounted.stderr.strip()}")
    installation.picture.write_bytes(picture)


def make_read_only(installation):
    subprocess.run(["mount", "-o", "remount,ro", str(installation.mod_dir)], check=True)


def fill_up(installation):
    filler = os.open(installation.mod_dir / "filler", os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(filler, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    finally:
        os.close(filler)


@pytest.fixture(params=[make_read_only, fill_up], ids=["read-only", "full"])
def unwritable_mod_dir(request, installation):
    mount_mod_dir(installation, "4m")
    try:
        request.param(installation)
        installation.full = request.param is fill_up
        yield installation
    finally:
        subprocess.run(["umount", "-l", str(installation.mod_dir)], check=False)


# How the log names a full disk: Windows' error code, Linux's words.
DISK_FULL = "error 112" if ON_WINE else "No space left on device"


def test_exit_when_the_marker_cannot_be_written(desktop, unwritable_mod_dir, run_frontend):
    installation = unwritable_mod_dir
    run = run_frontend()
    window = run.wait_for_splash()
    tick_and_press_exit(desktop, window)

    if ON_WINE and not installation.full:
        # Wine reports a read-only file system as "access denied", which is
        # what Windows says of a protected installation: the account's
        # VirtualStore copy keeps the tick, and nothing is reported.
        assert run.wait_for_exit() == 0
        assert not installation.marker.exists()
        assert virtual_store_copy(desktop.wine, installation.marker).read_bytes() == MARKER_TEXT
        assert run_frontend().wait_for_exit(timeout=START_TIMEOUT) == 0
        return

    # The toolkit's log reports the failure (on Windows over the splash, at
    # the next idle time; on Linux as the window goes), and the window closes.
    dialog = run.wait_for_log_dialog("the log's report of the failed write")
    if installation.full:
        text = run.log_dialog_text(dialog[0])
        assert "yorvex.cfg" in text and DISK_FULL in text, f"names the marker and what happened: {text}"
    desktop.key("Return", dialog[0])
    assert run.wait_for_exit() == 0
    assert not installation.marker.exists(), "no marker, not even a cut-short one"
    if ON_WINE:
        assert not virtual_store_copy(desktop.wine, installation.marker).exists()

    again = run_frontend()
    again.wait_for_splash()


@pytest.mark.skipif(ON_WINE, reason="a file size limit is a POSIX process's; Wine's own writes would meet it")
@pytest.mark.parametrize("limit", [20, 0], ids=["cut-short", "no-byte-allowed"])
def test_exit_says_when_the_file_size_limit_cuts_the_marker_short(desktop, installation, run_frontend, limit):
    """Under a file size limit (ulimit -f) below the marker's 54 bytes, the
    write stops at the limit: the log names the marker and the limit, the
    cut-short marker is removed, and the program ends as after any failed
    write (the limit's signal would otherwise end it at once). The limit is
    set once the splash shows, so that the game started before keeps none."""
    run = run_frontend()
    window = run.wait_for_splash()
    resource.prlimit(run.process.pid, resource.RLIMIT_FSIZE, (limit, limit))
    tick_and_press_exit(desktop, window)

    text = answered_failure_report(desktop, run, "the log's report of the cut-short write")
    assert "yorvex.cfg" in text and "file size limit" in text, text
    assert not installation.marker.exists(), "no cut-short marker"


# What another account that may write the mod directory can plant at the
# marker's name while the splash shows. Each returns a check of what the
# front end left there: nothing of the player's touched, nothing written.
def link_to_a_file_of_the_players(installation, elsewhere):
    victim = elsewhere / "the-players-own-file"
    victim.write_bytes(b"the player's own words\n")
    installation.marker.symlink_to(victim)
    return lambda: victim.read_bytes() == b"the player's own words\n" and installation.marker.is_symlink()


def link_to_no_file_yet(installation, elsewhere):
    victim = elsewhere / "a-file-the-player-would-own"
    installation.marker.symlink_to(victim)
    return lambda: not victim.exists() and not victim.is_symlink() and installation.marker.is_symlink()


def fifo(installation, elsewhere):
    os.mkfifo(installation.marker)
    return lambda: stat.S_ISFIFO(installation.marker.lstat().st_mode)


def fifo_someone_reads(installation, elsewhere):
    os.mkfifo(installation.marker)
    reader = os.open(installation.marker, os.O_RDONLY | os.O_NONBLOCK)

    def nothing_came_through():
        try:
            return os.read(reader, 4096) == b"" and stat.S_ISFIFO(installation.marker.lstat().st_mode)
        finally:
            os.close(reader)
    return nothing_came_through


def fifo_whose_reader_sees_no_open(installation, elsewhere):
    """Opening a FIFO for writing is itself seen by its reader: once a writer
    has come and gone, the reader's poll reports a hang-up, and never
    before."""
    os.mkfifo(installation.marker)
    reader = os.open(installation.marker, os.O_RDONLY | os.O_NONBLOCK)

    def hung_up():
        poller = select.poll()
        poller.register(reader, select.POLLIN)
        return any(events & select.POLLHUP for _, events in poller.poll(0))

    def never_opened():
        try:
            opened = hung_up()
            # The detector's positive control: an open for writing of the
            # test's own, then closed, is seen.
            os.close(os.open(installation.marker, os.O_WRONLY | os.O_NONBLOCK))
            assert hung_up(), "the reader's poll shows an open for writing"
            return not opened and stat.S_ISFIFO(installation.marker.lstat().st_mode)
        finally:
            os.close(reader)
    return never_opened


def hard_link_to_a_file_of_the_players(installation, elsewhere):
    # Where fs.protected_hardlinks is 0 anyone may link a file they cannot
    # write; the test links one of its own, which is allowed either way.
    victim = elsewhere / "the-players-own-file"
    victim.write_bytes(b"the player's own words\n")
    os.link(victim, installation.marker)
    return lambda: victim.read_bytes() == b"the player's own words\n" and victim.stat().st_nlink == 2


# Wine 8 shows a Unix link to a Windows program as the file it leads to,
# follows it even when told not to, and makes no Windows links of its own.
UNSEEN_UNDER_WINE = pytest.mark.skipif(ON_WINE, reason="Wine shows a Unix link as its target and cannot make a "
                                                       "Windows link (reparse point)")
# How the log names what is there: Linux says the file's kind, Windows that
# it is no disk file.
FIFO_REASON = "device or pipe" if ON_WINE else "FIFO"


@pytest.mark.parametrize("plant, reason", [
    pytest.param(link_to_a_file_of_the_players, "symbolic link", marks=UNSEEN_UNDER_WINE),
    pytest.param(link_to_no_file_yet, "symbolic link", marks=UNSEEN_UNDER_WINE),
    (fifo, FIFO_REASON),
    (fifo_someone_reads, FIFO_REASON),
    (fifo_whose_reader_sees_no_open, FIFO_REASON),
    (hard_link_to_a_file_of_the_players, "hard links"),
], ids=["link-to-a-file", "link-to-no-file-yet", "fifo", "fifo-with-a-reader", "fifo-whose-reader-sees-no-open",
        "hard-link"])
def test_exit_writes_through_nothing_planted_at_the_markers_name(desktop, installation, run_frontend, tmp_path,
                                                                 plant, reason):
    """A failed create: the reason in the toolkit's log, nothing written
    anywhere, and the window closes as for any other failure."""
    run = run_frontend()
    window = run.wait_for_splash()
    left_alone = plant(installation, tmp_path)
    tick_and_press_exit(desktop, window)

    dialog = run.wait_for_log_dialog("the log's report of the refused marker")
    text = run.log_dialog_text(dialog[0])
    assert "yorvex.cfg" in text and reason in text, text
    desktop.key("Return", dialog[0])
    assert run.wait_for_exit() == 0
    assert left_alone()


# Another account that may write the installation (but not the program's
# own directory) links vostrelan to one of its mods, and while the splash
# shows swaps the link for one to a directory of the player's. What the
# player has there must come out as it went in.
PLAYERS_WORDS = b"the player's own words\n"


def link_the_mod_dir_to(installation, target):
    """vostrelan becomes a link to `target`, which takes what it held."""
    target.parent.mkdir(parents=True, exist_ok=True)
    installation.mod_dir.rename(target)
    installation.mod_dir.symlink_to(target.relative_to(installation.dir))


def swap_the_mod_dir_link(installation, target):
    """The swap as a shell would make it, atomic at the link's name."""
    new = installation.dir / ".new"
    subprocess.run(["ln", "-s", str(target), str(new)], check=True)
    subprocess.run(["mv", "-T", str(new), str(installation.mod_dir)], check=True)


def everything_in(directory):
    """The directory's own mode and each name in it with its bytes and mode."""
    return (stat.S_IMODE(directory.stat().st_mode),
            {path.name: (path.read_bytes(), stat.S_IMODE(path.lstat().st_mode)) for path in directory.iterdir()})


@pytest.fixture
def players_directory(tmp_path):
    keep = tmp_path / "keep"
    keep.mkdir(mode=0o700)
    (keep / "notes.txt").write_bytes(PLAYERS_WORDS)
    return keep


def a_file_of_the_markers_name(keep):
    (keep / "yorvex.cfg").write_bytes(PLAYERS_WORDS)
    (keep / "yorvex.cfg").chmod(0o600)


@pytest.mark.parametrize("prepare_keep, full", [
    (a_file_of_the_markers_name, False),
    (lambda keep: None, False),
    (a_file_of_the_markers_name, True),
], ids=["file-of-the-markers-name", "no-file-of-that-name", "full-file-system"])
def test_exit_writes_only_where_the_start_looked_when_the_mod_dir_is_swapped(desktop, installation, run_frontend,
                                                                             players_directory, prepare_keep, full):
    """The marker goes to the mod directory held since the start, never
    through the link as it is at Exit; a write that fails there (a full file
    system) removes only what it wrote, not a file of the marker's name the
    path leads to now. The log says the directory was replaced."""
    good = installation.dir / "mods" / "good"
    link_the_mod_dir_to(installation, good)
    prepare_keep(players_directory)
    before = everything_in(players_directory)
    if full:
        mount_mod_dir(installation, "4m", good)
    try:
        if full:
            fill_up(installation)
        run = run_frontend()
        window = run.wait_for_splash()
        swap_the_mod_dir_link(installation, players_directory)
        tick_and_press_exit(desktop, window)

        dialog = run.wait_for_log_dialog("the log's report of the replaced mod directory")
        # With the failed write's own message first, GTK's dialog lists both
        # behind a button whose text cannot be selected.
        if not full or ON_WINE:
            text = run.log_dialog_text(dialog[0])
            assert "vostrelan' was replaced" in text, text
        desktop.key("Return", dialog[0])
        assert run.wait_for_exit() == 0
        assert everything_in(players_directory) == before
        marker = good / "yorvex.cfg"
        if full:
            assert not marker.exists(), "the cut-short marker is removed where it was written"
        else:
            assert marker.read_bytes() == MARKER_TEXT
    finally:
        if full:
            subprocess.run(["umount", "-l", str(good)], check=False)


def test_a_swap_during_the_wait_redirects_nothing(desktop, installation, run_frontend, players_directory):
    """The link swapped for one to the player's directory while the start
    waits, and put back once the window shows: tick and Exit write the
    marker in the directory the start held, never in the player's, and no
    message says otherwise."""
    good = installation.dir / "mods" / "good"
    link_the_mod_dir_to(installation, good)
    before = everything_in(players_directory)
    program, settings = place_program(FRONTEND_SHORT_WAIT, installation.dir, "frontend")
    settings.write_text("[Game]\nWaitMilliseconds = 4000\n")
    run = run_frontend(program)
    wait_until(lambda: installation.starts_of("quake3.exe"), START_TIMEOUT, what="the game's start")
    swap_the_mod_dir_link(installation, players_directory)
    window = run.wait_for_splash(timeout=START_TIMEOUT + 4 * SLOWDOWN)
    swap_the_mod_dir_link(installation, good)
    assert list(run.windows().values()) == ["Yorvex"], "the picture of the held directory, and no message"
    tick_and_press_exit(desktop, window)
    assert run.wait_for_exit() == 0
    assert (good / "yorvex.cfg").read_bytes() == MARKER_TEXT
    assert everything_in(players_directory) == before


# The start opens the mod directory once, before it starts the game, then
# tests for the marker after the wait and loads the picture in what it
# opened. strace stops the program
# just after that open (SIGSTOP at the first open of the mod directory's
# name as the program writes it, ./vostrelan), the link is swapped while it
# is stopped, then it goes on.
STOPPED = re.compile(r"^(\d+) +--- stopped by SIGSTOP ---$", re.MULTILINE)


def stopped_after_opening_the_mod_dir(trace):
    return ["strace", "-f", "-qq", "-o", str(trace), "-e", "trace=open,openat", "-P", "./vostrelan",
            "-e", "inject=open,openat:signal=SIGSTOP:when=1"]


def one_colour(colour):
    return lambda x, y: colour


@pytest.mark.skipif(ON_WINE, reason="strace stops the Linux program at its open; Wine has no such stop")
def test_the_start_tests_the_marker_and_loads_the_picture_where_it_opened_the_mod_dir(
        desktop, installation, run_frontend, players_directory, tmp_path):
    """With the link swapped just after the start opened the mod directory,
    for one to the player's directory, which holds a file of the marker's
    name and another picture: the start sees neither, shows the splash with
    the picture of the directory it opened, and leaves the player's alone."""
    red, blue = (255, 0, 0), (0, 0, 255)
    installation.set_picture(64, 48, pixel=one_colour(red))
    link_the_mod_dir_to(installation, installation.dir / "mods" / "good")
    a_file_of_the_markers_name(players_directory)
    (players_directory / "yorvex1.bmp").write_bytes(bmp24(64, 48, pixel=one_colour(blue)))
    before = everything_in(players_directory)
    trace = tmp_path / "trace.txt"
    run = run_frontend(runner=stopped_after_opening_the_mod_dir(trace))

    stopped = wait_until(lambda: trace.exists() and STOPPED.search(trace.read_text()), START_TIMEOUT,
                         what="the front end stopped after opening the mod directory")
    opened = [line for line in trace.read_text().splitlines() if '"./vostrelan"' in line]
    assert len(opened) == 1 and "O_DIRECTORY" in opened[0], trace.read_text()
    swap_the_mod_dir_link(installation, players_directory)
    program = int(stopped.group(1))
    os.kill(program, signal.SIGCONT)

    windows = wait_until(lambda: matching(desktop.visible_windows(program), "^Yorvex$") or not run.is_running(),
                         START_TIMEOUT, what="the splash window")
    assert run.is_running(), f"the start took the player's file for the marker:\n{run.output}"
    x, y, width, height = desktop.client_rect(windows[0])
    shown = wait_until(lambda: {pixel for row in desktop.pixels(x, y, width, height) for pixel in row} & {red, blue},
                       START_TIMEOUT, what="the picture painted")
    assert shown == {red}, "the picture of the directory the start opened, not the player's"
    assert everything_in(players_directory) == before
