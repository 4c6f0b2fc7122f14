"""The toolkit cache of scripts/build-toolkit: where each account's build
goes, and that a cache another account could have written is refused before
anything from it runs (its wx-config, its libraries)."""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

from support import REPO, SLOWDOWN



@pytest.mark.parametrize("environment, expected", [
    ({}, "{home}/.cache/frontend-toolkit"),
    ({"XDG_CACHE_HOME": "{home}/elsewhere"}, "{home}/elsewhere/frontend-toolkit"),
    ({"FRONTEND_TOOLKIT_CACHE": "{home}/chosen"}, "{home}/chosen"),
    ({"FRONTEND_TOOLKIT_CACHE": "chosen"}, "{home}/chosen"),
    ({"FRONTEND_TOOLKIT_CACHE": "{home}/line\nbreak"}, None),
], ids=["default", "xdg-cache-home", "chosen", "chosen-relative-to-the-working-directory", "line-break-refused"])
def test_an_account_without_a_toolkit_builds_into_a_cache_of_its_own(player, environment, expected):
    with tempfile.TemporaryDirectory(prefix="frontend-account-") as place:
        os.chmod(place, 0o755)
        home = Path(place) / "home"
        home.mkdir()
        os.chown(home, player.uid, player.gid)
        # Where the account can read it.
        script = Path(place) / "toolkit_cache.sh"
        for name in ("toolkit_cache.sh", "safe_directories.sh"):
            shutil.copy(REPO / "scripts" / "lib" / name, Path(place) / name)
        env = player.env({key: value for key, value in os.environ.items()
                          if key not in ("FRONTEND_TOOLKIT_CACHE", "XDG_CACHE_HOME")})
        env.update({key: value.format(home=home) for key, value in environment.items()}, HOME=str(home))
        chosen = subprocess.run(player.command(["bash", "-c", 'source "$0"; toolkit_cache_root no-such-toolkit',
                                                str(script)]), env=env, capture_output=True, text=True, cwd=home)
        if expected is None:
            assert chosen.returncode != 0 and "may not hold a line break" in chosen.stderr, chosen.stderr
            assert list(home.iterdir()) == [], "nothing made"
            return
        assert chosen.returncode == 0, chosen.stderr
        assert chosen.stdout.strip() == expected.format(home=home)
        assert Path(chosen.stdout.strip()).stat().st_uid == player.uid, "made, and owned, by the account itself"


def plant_toolkit(cache, canary, script="build-toolkit"):
    """A complete-looking toolkit (or the build of another of the cache's
    scripts) under the name the build looks for, whose wx-config leaves
    `canary` behind when anything runs it."""
    name = subprocess.run([REPO / "scripts" / script, "--name"], capture_output=True, text=True,
                          check=True).stdout.strip().splitlines()[-1]
    prefix = cache / name
    (prefix / "bin").mkdir(parents=True)
    write_wx_config(prefix / "bin" / "wx-config", canary)
    (prefix / ".complete").touch()
    return prefix


def write_wx_config(path, canary):
    path.write_text(f"#!/bin/sh\ntouch {canary}\nexit 1\n")
    path.chmod(0o755)


def chown_to(player, *paths):
    for path in paths:
        os.chown(path, player.uid, player.gid, follow_symlinks=False)


# Each makes a cache with a planted toolkit below `place` (root's, 0755) and
# returns the path that FRONTEND_TOOLKIT_CACHE names.
def root_only(player, place, canary):
    plant_toolkit(place / "cache", canary)
    return place / "cache"


def owned_by_the_player(player, place, canary):
    plant_toolkit(place / "cache", canary)
    subprocess.run(["chown", "-R", f"{player.uid}:{player.gid}", place / "cache"], check=True)
    return place / "cache"


def world_writable_cache(player, place, canary):
    plant_toolkit(place / "cache", canary)
    (place / "cache").chmod(0o777)
    return place / "cache"


def wx_config_of_the_player(player, place, canary):
    prefix = plant_toolkit(place / "cache", canary)
    chown_to(player, prefix / "bin" / "wx-config")
    return place / "cache"


def group_writable_library(player, place, canary):
    prefix = plant_toolkit(place / "cache", canary)
    (prefix / "lib").mkdir()
    library = prefix / "lib" / "libwx_mswu_core-3.2.a"
    library.write_bytes(b"!<arch>\n")
    library.chmod(0o664)
    return place / "cache"


def below_a_directory_of_the_player(player, place, canary):
    """Root's own cache, but the account may rename it away and put its own
    in its place between the check and the use."""
    (place / "theirs").mkdir(mode=0o755)
    chown_to(player, place / "theirs")
    plant_toolkit(place / "theirs" / "cache", canary)
    return place / "theirs" / "cache"


def below_a_shared_directory(mode):
    def make(player, place, canary):
        (place / "shared").mkdir()
        (place / "shared").chmod(mode)
        plant_toolkit(place / "shared" / "cache", canary)
        return place / "shared" / "cache"
    return make


def through_a_link_to_a_directory_of_the_player(player, place, canary):
    """The user's own link, to a directory that the account controls."""
    (place / "theirs").mkdir(mode=0o755)
    plant_toolkit(place / "theirs", canary)
    chown_to(player, place / "theirs")
    (place / "cache").symlink_to(place / "theirs")
    return place / "cache"


def toolkit_linked_to_a_tree_of_the_player(player, place, canary):
    """An entry of root's cache that is a link to the account's tree."""
    prefix = plant_toolkit(place / "theirs", canary)
    subprocess.run(["chown", "-R", f"{player.uid}:{player.gid}", place / "theirs"], check=True)
    (place / "cache").mkdir(mode=0o755)
    (place / "cache" / prefix.name).symlink_to(prefix)
    return place / "cache"


def wx_config_linked_to_a_file_of_the_player(player, place, canary):
    prefix = plant_toolkit(place / "cache", canary)
    theirs = place / "their-wx-config"
    write_wx_config(theirs, canary)
    chown_to(player, theirs)
    (prefix / "bin" / "wx-config").unlink()
    (prefix / "bin" / "wx-config").symlink_to(theirs)
    return place / "cache"


@pytest.mark.skipif(os.geteuid() != 0, reason="planting a cache of another account needs root")
@pytest.mark.parametrize("make, refused_for", [
    (root_only, None),
    (below_a_shared_directory(0o1777), None),
    (owned_by_the_player, "belongs to another account or may be written by others"),
    (world_writable_cache, "belongs to another account or may be written by others"),
    (wx_config_of_the_player, "belongs to another account or may be written by others"),
    (group_writable_library, "belongs to another account or may be written by others"),
    (below_a_directory_of_the_player, "a directory above it, belongs to another account"),
    (below_a_shared_directory(0o777), "a directory above it, may be written by others and is not sticky"),
    (through_a_link_to_a_directory_of_the_player, "belongs to another account or may be written by others"),
    (toolkit_linked_to_a_tree_of_the_player, "is a link"),
    (wx_config_linked_to_a_file_of_the_player, "links out of the toolkit's own tree"),
], ids=["root-only-control", "below-a-sticky-shared-directory", "cache-of-the-account", "cache-writable-by-all",
        "wx-config-of-the-account", "library-writable-by-the-group", "below-a-directory-of-the-account",
        "below-a-shared-directory-without-sticky-bit", "through-a-link-to-a-directory-of-the-account",
        "toolkit-is-a-link-to-a-tree-of-the-account", "wx-config-links-to-a-file-of-the-account"])
def test_a_cache_another_account_could_write_is_never_used(player, tmp_path, make, refused_for):
    """As root, with FRONTEND_TOOLKIT_CACHE naming the planted cache. The
    controls, caches that only root may change, show that the planted
    wx-config would run."""
    tmp_path.chmod(0o755)
    place = tmp_path / "place"
    place.mkdir(mode=0o755)
    canary = tmp_path / "wx-config-ran"
    cache = make(player, place, canary)

    built = subprocess.run([REPO / "scripts" / "build-windows"], capture_output=True, text=True, timeout=600 * SLOWDOWN,
                           env=dict(os.environ, FRONTEND_TOOLKIT_CACHE=str(cache),
                                    FRONTEND_WINDOWS_BUILD_DIR=str(tmp_path / "build")))

    assert built.returncode != 0, "the planted toolkit is no toolkit"
    if refused_for:
        assert not canary.exists(), "nothing from the cache ran"
        assert f"The toolkit cache {os.path.realpath(cache)} cannot be trusted" in built.stderr, built.stderr
        assert refused_for in built.stderr
        assert "FRONTEND_TOOLKIT_CACHE" in built.stderr
    else:
        assert canary.exists(), "the control: a cache of root's own is used"


@pytest.mark.skipif(os.geteuid() != 0, reason="a cache that root alone may write needs root")
@pytest.mark.parametrize("script", ["build-toolkit", "build-picture-libraries"])
@pytest.mark.parametrize("planted, found", [
    (None, False),
    (lambda cache, script: None, True),
    (lambda cache, script: cache.chmod(0o777), False),
], ids=["empty-cache", "complete-build", "cache-writable-by-all"])
def test_a_look_into_the_cache_finds_a_trusted_build_and_makes_none(tmp_path, script, planted, found):
    """--cached (scripts/test --quick asks it whether the scenarios under
    Wine can run) prints a complete build's prefix, refuses a cache that
    others may write as a build would, and makes nothing in the cache."""
    tmp_path.chmod(0o755)
    cache = tmp_path / "cache"
    cache.mkdir(mode=0o755)
    canary = tmp_path / "wx-config-ran"
    if planted:
        prefix = plant_toolkit(cache, canary, script)
        planted(cache, script)
    before = sorted(cache.rglob("*"))

    looked = subprocess.run([REPO / "scripts" / script, "--cached"], capture_output=True, text=True,
                            timeout=300 * SLOWDOWN, env=dict(os.environ, FRONTEND_TOOLKIT_CACHE=str(cache)))

    assert sorted(cache.rglob("*")) == before, "nothing built, locked or made in the cache"
    assert not canary.exists(), "nothing from the cache ran"
    if found:
        assert looked.returncode == 0, looked.stderr
        assert looked.stdout.strip() == str(prefix)
    else:
        assert looked.returncode != 0 and looked.stdout == ""
        if planted:
            assert "cannot be trusted" in looked.stderr, looked.stderr


# (what is changed in a copy of the scripts, whether the toolkit's name in
# the cache changes with it). The name is the entry's key: an entry built by
# another procedure under the same name would be reused, with other bytes.
@pytest.mark.parametrize("script, old, new, renamed", [
    ("build-toolkit", 'mkdir -p "$work/build"', 'mkdir -p "$work/build/here"', True),
    ("lib/toolkit_source.sh", 'rm -rf "$directory"', 'rm -rf "$directory/"', True),
    ("build-toolkit", "# The headers, as", "# The header files, as", False),
], ids=["build-procedure", "source-unpacking", "comment-only"])
def test_the_toolkit_name_follows_its_build_procedure(tmp_path, script, old, new, renamed):
    def name_of(scripts):
        result = subprocess.run(["bash", scripts / "build-toolkit", "--name"], capture_output=True, text=True,
                                timeout=300 * SLOWDOWN)
        assert result.returncode == 0, result.stderr
        return result.stdout.strip()

    copy = tmp_path / "scripts"
    shutil.copytree(REPO / "scripts", copy)
    changed = copy / script
    text = changed.read_text()
    assert text.count(old) == 1, old
    changed.write_text(text.replace(old, new))
    assert (name_of(copy) != name_of(REPO / "scripts")) == renamed
