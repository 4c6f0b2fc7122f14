"""A mod maker's release: scripts/package gives the same archives, byte for
byte, from two clones of the same commit at different paths, built by
different accounts minutes apart; the programs in them carry no path of the
machine that built them; both archives carry the notices of what the
programs link; a signed frontend.exe checks out against its certificate, has
the Authenticode digest of the unsigned reproducible one, and runs. The
account that builds the second clone has no toolkit cache of its own and may
not write root's."""

import os
import shutil
import struct
import subprocess
import tarfile
import tempfile
import zipfile
from pathlib import Path

import pytest

from scenario import SHIPPED_START_TIMEOUT, SLOWDOWN

REPO = Path(__file__).resolve().parents[2]
PASSWORD = "throwaway-Secret-4711"
PACKAGE_TIMEOUT = 1800 * SLOWDOWN
NOTICES = "THIRD-PARTY-NOTICES.txt"


def commit_under_test():
    """The commit to package: HEAD, or, in a work tree with changes, a commit
    of the work tree as it is (git stash create makes one without touching
    anything)."""
    stashed = subprocess.run(["git", "-C", REPO, "stash", "create"], capture_output=True, text=True,
                             check=True).stdout.strip()
    return stashed or "HEAD"


def fresh_clone(parent, commit, owner=None):
    clone = Path(parent) / "frontend"
    subprocess.run(["git", "clone", "--quiet", "--no-checkout", str(REPO), str(clone)], check=True)
    subprocess.run(["git", "-C", clone, "checkout", "--quiet", commit], check=True)
    if owner:
        subprocess.run(["chown", "-R", f"{owner.uid}:{owner.gid}", parent], check=True)
    return clone


def package(clone, dist, env=None, command=lambda command: command, arguments=()):
    result = subprocess.run(command([str(clone / "scripts" / "package"), *map(str, arguments)]),
                            env=dict(env or os.environ, FRONTEND_DIST_DIR=str(dist)), capture_output=True,
                            text=True, timeout=PACKAGE_TIMEOUT)
    assert result.returncode == 0, result.stdout[-3000:] + result.stderr[-3000:]
    return result


def archives(dist):
    return {path.name: path.read_bytes() for path in sorted(Path(dist).iterdir())}


@pytest.fixture(scope="module")
def releases(player):
    """dist directories of two clones of the same commit: one packaged by
    root, one by the player's account, whose only toolkit is root's cache."""
    commit = commit_under_test()
    made = []
    for parent, owner in ((tempfile.mkdtemp(prefix="frontend-release-"), None),
                          (tempfile.mkdtemp(prefix="frontend-second-release-", dir="/var/tmp"), player)):
        os.chmod(parent, 0o755)
        clone = fresh_clone(parent, commit, owner)
        dist = Path(parent) / "dist"
        if owner:
            env = owner.env({key: value for key, value in os.environ.items()
                             if key not in ("FRONTEND_TOOLKIT_CACHE", "XDG_CACHE_HOME")})
            package(clone, dist, env, owner.command)
        else:
            package(clone, dist)
        made.append((clone, dist))
    yield made
    for clone, _ in made:
        shutil.rmtree(clone.parent, ignore_errors=True)


def unpacked(dist):
    """The files of both archives of a dist directory, by name."""
    files = {}
    for path in Path(dist).glob("frontend-*-windows-x86_64.zip"):
        with zipfile.ZipFile(path) as archive:
            files.update({f"windows/{name}": archive.read(name) for name in archive.namelist()})
    for path in Path(dist).glob("frontend-*-linux-x86_64.tar.gz"):
        with tarfile.open(path) as archive:
            files.update({f"linux/{member.name}": archive.extractfile(member).read()
                          for member in archive.getmembers()})
    return files


def test_two_clones_give_the_same_archives(releases):
    (_, first), (_, second) = releases
    first_archives, second_archives = archives(first), archives(second)
    assert sorted(first_archives) == ["SHA256SUMS", "frontend-1.0.0-linux-x86_64.tar.gz",
                                      "frontend-1.0.0-windows-x86_64.zip"]
    for name in first_archives:
        assert first_archives[name] == second_archives[name], f"{name} differs between the clones"


def test_the_programs_carry_no_build_path(releases):
    for clone, dist in releases:
        files = unpacked(dist)
        assert {"linux/frontend", "windows/frontend.exe"} <= set(files)
        for program in ("linux/frontend", "windows/frontend.exe"):
            for path in (str(clone), str(clone.parent), "/tmp/", "/var/tmp/", "/var/cache/", "/root"):
                for encoding in ("utf-8", "utf-16-le"):
                    assert path.encode(encoding) not in files[program], f"{program} carries {path}"


def test_the_windows_program_carries_no_time(releases):
    """Neither the link nor the strip may write a time into the header."""
    _, dist = releases[0]
    program = unpacked(dist)["windows/frontend.exe"]
    header = struct.unpack_from("<I", program, 0x3C)[0]
    assert program[header:header + 4] == b"PE\0\0"
    assert struct.unpack_from("<I", program, header + 8)[0] == 0, "the header's time stamp"


def test_both_archives_carry_the_notices_of_what_is_linked(releases):
    _, dist = releases[0]
    files = unpacked(dist)
    windows = files[f"windows/{NOTICES}"].decode()
    linux = files[f"linux/{NOTICES}"].decode()
    # The Debian copyright files of the toolkit, the GCC runtime and the
    # MinGW-w64 runtime with winpthreads, whole.
    for package in ("libwxbase3.2-1", "g++-mingw-w64-x86-64-posix", "mingw-w64-x86-64-dev"):
        assert Path(f"/usr/share/doc/{package}/copyright").read_text() in windows, package
    for package in ("libwxbase3.2-1", "libstdc++6"):
        assert Path(f"/usr/share/doc/{package}/copyright").read_text() in linux, package
    for text in ("wxWindows Library Licence", "GCC RUNTIME LIBRARY EXCEPTION",
                 "mingw-w64-libraries/winpthreads/*", "the mingw-w64 project"):
        assert text in windows, text
    assert "mingw" not in linux.lower(), "only what the Linux program links"


def test_the_sums_name_both_archives(releases):
    _, dist = releases[0]
    listed = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=dist, capture_output=True,
                            text=True)
    assert listed.returncode == 0, listed.stdout + listed.stderr
    assert listed.stdout.count(": OK") == 2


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


@pytest.fixture(scope="module")
def certificate(tmp_path_factory):
    """A throwaway self-signed code-signing certificate as PKCS#12, and the
    file holding its password (passed to openssl as a file, too)."""
    directory = tmp_path_factory.mktemp("certificate")
    password = directory / "password"
    password.write_text(PASSWORD)
    password.chmod(0o600)
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-days", "2", "-subj", "/CN=Yorvex test signer",
                    "-addext", "extendedKeyUsage=codeSigning", "-keyout", directory / "key.pem",
                    "-out", directory / "cert.pem", "-passout", f"file:{password}"], check=True, capture_output=True)
    # openssl reads a second line for -passout when both name the same file.
    again = directory / "password-again"
    again.write_text(PASSWORD)
    again.chmod(0o600)
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", directory / "key.pem", "-in", directory / "cert.pem",
                    "-out", directory / "cert.p12", "-passin", f"file:{password}", "-passout", f"file:{again}"],
                   check=True, capture_output=True)
    return directory


@pytest.fixture(scope="module")
def signed_release(certificate, releases, tmp_path_factory):
    """frontend.exe from a signed package of the first clone."""
    clone, _ = releases[0]
    dist = tmp_path_factory.mktemp("signed-dist")
    result = package(clone, dist, arguments=["--sign-pkcs12", certificate / "cert.p12",
                                             "--sign-password-file", certificate / "password"])
    assert PASSWORD not in result.stdout + result.stderr, "the password is never printed"
    (archive,) = dist.glob("frontend-*-windows-x86_64.zip")
    unpacked_dir = tmp_path_factory.mktemp("unpacked")
    with zipfile.ZipFile(archive) as zipped:
        zipped.extractall(unpacked_dir)
    return unpacked_dir / "frontend.exe"


def test_the_zip_holds_a_program_signed_with_the_certificate(certificate, signed_release, tmp_path):
    verified = subprocess.run(["osslsigncode", "verify", "-in", signed_release, "-CAfile", certificate / "cert.pem"],
                              capture_output=True, text=True)
    assert verified.returncode == 0, verified.stdout + verified.stderr
    assert "Signature verification: ok" in verified.stdout
    assert "Yorvex test signer" in verified.stdout

    # Another certificate's authority does not vouch for it.
    other = tmp_path / "other.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    "/CN=Someone else", "-keyout", tmp_path / "other.key", "-out", other],
                   check=True, capture_output=True)
    refused = subprocess.run(["osslsigncode", "verify", "-in", signed_release, "-CAfile", other],
                             capture_output=True, text=True)
    assert refused.returncode != 0


def authenticode_digest(program, directory):
    """What a signature of the program vouches for, as osslsigncode computes
    it whether the program is signed or not: its SHA-256 Authenticode digest,
    wrapped in the signed data's structure."""
    data = Path(directory) / (Path(program).name + ".der")
    result = subprocess.run(["osslsigncode", "extract-data", "-h", "sha256", "-in", program, "-out", data],
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    return data.read_bytes()


def test_the_signed_program_has_the_digest_of_the_unsigned_one(releases, signed_release, tmp_path):
    unsigned = unpacked(releases[0][1])["windows/frontend.exe"]
    assert unsigned != signed_release.read_bytes()
    path = tmp_path / "unsigned.exe"
    path.write_bytes(unsigned)
    assert authenticode_digest(path, tmp_path) == authenticode_digest(signed_release, tmp_path)


def test_the_signed_program_runs(desktop, installation, run_frontend, signed_release):
    run = run_frontend(executable=signed_release)
    window = run.wait_for_splash(timeout=SHIPPED_START_TIMEOUT)
    desktop.request_close(window)
    assert run.wait_for_exit() == 0
    assert len(installation.starts_of("quake3.exe")) == 1
