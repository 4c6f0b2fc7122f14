"""The toolkit cache of scripts/build-toolkit: where each account's build
goes, and that a cache another account could have written is refused before
anything from it runs (its wx-config, its libraries)."""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

from scenario import SLOWDOWN

REPO = Path(__file__).resolve().parents[2]


@pytest.mark.parametrize("environment, expected", [
    ({}, "{home}/.cache/frontend-toolkit"),
    ({"XDG_CACHE_HOME": "{home}/elsewhere"}, "{home}/elsewhere/frontend-toolkit"),
    ({"FRONTEND_TOOLKIT_CACHE": "{home}/chosen"}, "{home}/chosen"),
], ids=["default", "xdg-cache-home", "chosen"])
def test_an_account_without_a_toolkit_builds_into_a_cache_of_its_own(player, environment, expected):
    with tempfile.TemporaryDirectory(prefix="frontend-account-") as place:
        os.chmod(place, 0o755)
        home = Path(place) / "home"
        home.mkdir()
        os.chown(home, player.uid, player.gid)
        # Where the account can read it.
        script = Path(place) / "toolkit_cache.sh"
        shutil.copy(REPO / "scripts" / "lib" / "toolkit_cache.sh", script)
        env = player.env({key: value for key, value in os.environ.items()
                          if key not in ("FRONTEND_TOOLKIT_CACHE", "XDG_CACHE_HOME")})
        env.update({key: value.format(home=home) for key, value in environment.items()}, HOME=str(home))
        chosen = subprocess.run(player.command(["bash", "-c", 'source "$0"; toolkit_cache_root no-such-toolkit',
                                                str(script)]), env=env, capture_output=True, text=True)
        assert chosen.returncode == 0, chosen.stderr
        assert chosen.stdout.strip() == expected.format(home=home)
        assert Path(chosen.stdout.strip()).stat().st_uid == player.uid, "made, and owned, by the account itself"


def plant_toolkit(cache, canary):
    """A complete-looking toolkit under the name the build looks for, whose
    wx-config leaves `canary` behind when anything runs it."""
    name = subprocess.run([REPO / "scripts" / "build-toolkit", "--name"], capture_output=True, text=True,
                          check=True).stdout.strip().splitlines()[-1]
    prefix = cache / name
    (prefix / "bin").mkdir(parents=True)
    wx_config = prefix / "bin" / "wx-config"
    wx_config.write_text(f"#!/bin/sh\ntouch {canary}\nexit 1\n")
    wx_config.chmod(0o755)
    (prefix / ".complete").touch()
    return prefix


def owned_by_the_player(player):
    def spoil(cache, prefix):
        subprocess.run(["chown", "-R", f"{player.uid}:{player.gid}", cache], check=True)
    return spoil


def world_writable_cache(cache, prefix):
    cache.chmod(0o777)


def wx_config_of_the_player(player):
    def spoil(cache, prefix):
        os.chown(prefix / "bin" / "wx-config", player.uid, player.gid)
    return spoil


def group_writable_library(cache, prefix):
    (prefix / "lib").mkdir()
    library = prefix / "lib" / "libwx_mswu_core-3.2.a"
    library.write_bytes(b"!<arch>\n")
    library.chmod(0o664)


@pytest.mark.skipif(os.geteuid() != 0, reason="planting a cache of another account needs root")
@pytest.mark.parametrize("spoil, refused", [
    (lambda player: lambda cache, prefix: None, False),
    (owned_by_the_player, True),
    (lambda player: world_writable_cache, True),
    (wx_config_of_the_player, True),
    (lambda player: group_writable_library, True),
], ids=["root-only-control", "cache-of-the-account", "cache-writable-by-all", "wx-config-of-the-account",
        "library-writable-by-the-group"])
def test_a_cache_another_account_could_write_is_never_used(player, tmp_path, spoil, refused):
    """As root, with FRONTEND_TOOLKIT_CACHE naming the planted cache. The
    control, a cache that only root may write, shows that the planted
    wx-config would run."""
    tmp_path.chmod(0o755)
    cache = tmp_path / "cache"
    cache.mkdir(mode=0o755)
    canary = tmp_path / "wx-config-ran"
    prefix = plant_toolkit(cache, canary)
    spoil(player)(cache, prefix)

    built = subprocess.run([REPO / "scripts" / "build-windows"], capture_output=True, text=True, timeout=600 * SLOWDOWN,
                           env=dict(os.environ, FRONTEND_TOOLKIT_CACHE=str(cache),
                                    FRONTEND_WINDOWS_BUILD_DIR=str(tmp_path / "build")))

    assert built.returncode != 0, "the planted toolkit is no toolkit"
    if refused:
        assert not canary.exists(), "nothing from the cache ran"
        assert f"The toolkit cache {cache} cannot be trusted" in built.stderr, built.stderr
        assert "FRONTEND_TOOLKIT_CACHE" in built.stderr
    else:
        assert canary.exists(), "the control: a cache of root's own is used"
