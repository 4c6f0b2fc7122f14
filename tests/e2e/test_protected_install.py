"""The Windows program in an installation that a standard account may not
write to (below Program Files, say): the marker goes to the account's
VirtualStore copy of the installation, where Windows put it for programs of
the game's era, and a copy there counts at start as the marker itself.

Root writes anywhere, so these scenarios run the front end as the player's
own account, with its own Wine prefix."""

# CTest platforms: wine

import os
import shutil
import stat
from pathlib import Path

import pytest

from scenario import FRONTEND_SHORT_WAIT, MARKER_TEXT, SHORT_WAIT_S, START_TIMEOUT, tick_and_exit
from windows_api import virtual_store_copy

pytestmark = pytest.mark.usefixtures("player_wine")


@pytest.fixture
def start_as_player(run_frontend, shared_installation, player_wine):
    def start(executable=None):
        options = {"executable": executable} if executable else {}
        return run_frontend(place=shared_installation, wine=player_wine, **options)
    return start


def put_copy(wine, path, make):
    """Makes the account's copy of a file of the installation, as that
    account would own it."""
    copy = virtual_store_copy(wine, path)
    copy.parent.mkdir(parents=True, exist_ok=True)
    make(copy)
    user = wine.user
    for path in [copy, *copy.relative_to(wine.local_app_data()).parents]:
        os.chown(wine.local_app_data() / path, user.uid, user.gid)
    return copy


def test_a_copy_in_virtual_store_ends_the_start_silently(shared_installation, player_wine, start_as_player):
    put_copy(player_wine, shared_installation.marker, lambda copy: copy.write_bytes(MARKER_TEXT))
    run = start_as_player()

    assert run.wait_for_exit(timeout=START_TIMEOUT) == 0
    game = shared_installation.starts_of("quake3.exe")[0]
    assert run.ended - game["launched"] >= SHORT_WAIT_S
    assert not shared_installation.marker.exists()


def test_a_directory_in_virtual_store_does_not_count(shared_installation, player_wine, start_as_player):
    put_copy(player_wine, shared_installation.marker, lambda copy: copy.mkdir())
    run = start_as_player()
    window = run.wait_for_splash(timeout=START_TIMEOUT)
    assert run.windows() == {window: "Yorvex"}


def test_a_settings_file_in_virtual_store_does_not_count(shared_installation, player_wine, start_as_player):
    """Only the installation's own settings file counts: a standard user may
    not change what the installation runs."""
    settings = shared_installation.bin / (Path(FRONTEND_SHORT_WAIT).stem + ".ini")
    put_copy(player_wine, settings, lambda copy: copy.write_text("[Splash]\nTitle = Per-user\n"))
    run = start_as_player()
    window = run.wait_for_splash(timeout=START_TIMEOUT)
    assert run.windows() == {window: "Yorvex"}


def test_exit_in_a_protected_installation_writes_the_copy(desktop, shared_installation, player_wine,
                                                          start_as_player):
    # The installation stays root's: the player may read it, not write to it.
    first = start_as_player()
    tick_and_exit(desktop, first)

    # Nothing to report: the tick was kept, where Windows keeps it.
    assert first.wait_for_exit() == 0
    assert not shared_installation.marker.exists()
    assert virtual_store_copy(player_wine, shared_installation.marker).read_bytes() == MARKER_TEXT

    second = start_as_player()
    assert second.wait_for_exit(timeout=START_TIMEOUT) == 0
    assert len(shared_installation.starts_of("quake3.exe")) == 2


def test_exit_in_a_writable_installation_leaves_virtual_store_alone(desktop, player, shared_installation,
                                                                    player_wine, start_as_player):
    os.chown(shared_installation.mod_dir, player.uid, player.gid)
    shared_installation.mod_dir.chmod(0o755)
    run = start_as_player()
    tick_and_exit(desktop, run)

    assert run.wait_for_exit() == 0
    assert shared_installation.marker.read_bytes() == MARKER_TEXT
    assert not virtual_store_copy(player_wine, shared_installation.marker).exists()


def test_other_failures_are_still_reported(desktop, shared_installation, player_wine, start_as_player):
    """A marker path that is a directory refuses the write too, but that is no
    protected installation: the toolkit reports it, and nothing is copied."""
    with shared_installation.editing():
        shared_installation.marker.mkdir()
    run = start_as_player()
    tick_and_exit(desktop, run)

    dialog = run.wait_for_log_dialog("the log's report of the failed write")
    desktop.key("Return", dialog[0])
    assert run.wait_for_exit() == 0
    assert not virtual_store_copy(player_wine, shared_installation.marker).exists()


def test_a_fifo_at_the_copys_name_neither_counts_nor_is_written(desktop, shared_installation, player_wine,
                                                                 start_as_player):
    """What the account itself (or a program of its) may plant at its
    copy's name: the start does not wait there, and Exit writes nothing
    into it, says why, and closes the window."""
    copy = put_copy(player_wine, shared_installation.marker, os.mkfifo)
    reader = os.open(copy, os.O_RDONLY | os.O_NONBLOCK)
    try:
        run = start_as_player()
        tick_and_exit(desktop, run)

        dialog = run.wait_for_log_dialog("the log's report of the refused copy")
        text = run.log_dialog_text(dialog[0])
        assert "yorvex.cfg" in text and "device or pipe" in text, text
        desktop.key("Return", dialog[0])
        assert run.wait_for_exit() == 0
        assert os.read(reader, 4096) == b"", "nothing came through"
    finally:
        os.close(reader)
    assert stat.S_ISFIFO(copy.lstat().st_mode)
    assert not shared_installation.marker.exists()


def test_a_settings_files_marker_goes_to_its_own_copy(desktop, shared_installation, player_wine, start_as_player):
    """The copy follows the names a settings file gives: its mod directory
    and marker, below VirtualStore, and counts at the next start."""
    mod = shared_installation.dir / "mymod"
    mod.mkdir(mode=0o755)
    shutil.copy(shared_installation.picture, mod / "yorvex1.bmp")
    (mod / "yorvex1.bmp").chmod(0o644)
    # The player's run starts a copy of the program in the installation's bin.
    settings = shared_installation.bin / (Path(FRONTEND_SHORT_WAIT).stem + ".ini")
    settings.write_text("[Game]\nModDirectory = mymod\n[Splash]\nMarker = gesehen.cfg\n")
    settings.chmod(0o644)

    first = start_as_player()
    tick_and_exit(desktop, first)
    assert first.wait_for_exit() == 0
    assert not (mod / "gesehen.cfg").exists()
    assert virtual_store_copy(player_wine, mod / "gesehen.cfg").read_bytes() == MARKER_TEXT
    assert not virtual_store_copy(player_wine, shared_installation.marker).exists()

    second = start_as_player()
    assert second.wait_for_exit(timeout=START_TIMEOUT) == 0
    assert [game["argv"][-4] for game in shared_installation.starts_of("quake3.exe")] == ["mymod"] * 2
