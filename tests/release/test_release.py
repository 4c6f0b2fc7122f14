"""A mod maker's release: scripts/package gives the same archives, byte for
byte, from two clones of the same commit at different paths, built by
different accounts minutes apart; each package has exactly the options it
was given, whatever an earlier one had; every name in the archives fits into
a game directory beside the game's own files; the programs in them carry no
path of the machine that built them; both archives carry the notices of what
the programs link, which the README lists, and the README's players' part
speaks a player's words; a signed frontend.exe checks out against its certificate,
has the Authenticode digest of the unsigned reproducible one (and runs:
test_signed_program.py), and no program the packaging starts sees the
signing password. The account that
builds the second clone has no toolkit cache of its own and may not write
root's."""

import os
import re
import shutil
import stat
import struct
import subprocess
import tarfile
import tempfile
import zipfile
from pathlib import Path

import pytest

from support import REPO, SLOWDOWN

PASSWORD = "throwaway-Secret-4711"
# Each packaging, with the toolkit already cached (CTest allows four).
PACKAGE_TIMEOUT = 900 * SLOWDOWN
NOTICES = "frontend-THIRD-PARTY-NOTICES.txt"
TEST_HOST = "www.test-site.example"
# The mod the first clone's test-host packaging is made for.
MOD_NAME = "Ørken Mod"


def mod_icon(directory):
    """An .ico of one 32 x 32 picture (stored as PNG, as Windows reads it)
    in `directory`; its path and the picture's bytes as they go into a
    program's resources."""
    from PIL import Image
    path = Path(directory) / "mod.ico"
    Image.new("RGBA", (32, 32), (200, 40, 90, 255)).save(path, format="ICO", sizes=[(32, 32)])
    icon = path.read_bytes()
    (offset,) = struct.unpack_from("<I", icon, 6 + 12)  # the one entry's image offset
    return path, icon[offset:]


def commit_under_test():
    """The commit to package: a commit of the work tree as it is, files not
    yet added to git included (those .gitignore leaves out excepted), made
    through an index of its own, so nothing of the checkout changes."""
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, GIT_INDEX_FILE=f"{scratch}/index")

        def git(*arguments):
            return subprocess.run(["git", "-C", REPO, *arguments], env=env, capture_output=True, text=True,
                                  check=True).stdout.strip()

        git("read-tree", "HEAD")
        git("add", "--all")
        tree = git("write-tree")
        return git("commit-tree", tree, "-p", "HEAD", "-m", "the work tree under test")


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


# The password's ways out that end the packaging before anything is built:
# where it is started, how, and what it says. "bash package" in scripts/
# starts itself again by a bare name, which a planted program on PATH would
# answer.
@pytest.mark.parametrize("directory, command, says", [
    (".", ["scripts/package", "--sign-password=typed-in"], "not taken from the command line"),
    (".", ["scripts/package", "--sign-pkcs12"], "--sign-pkcs12 needs a value"),
    ("scripts", ["bash", "package", "--sign-password=typed-in"], "not taken from the command line"),
], ids=["password-on-the-command-line", "certificate-without-a-value", "started-by-a-bare-name"])
def test_the_password_file_never_outlives_the_packaging(tmp_path, directory, command, says):
    temporary, planted = tmp_path / "tmp", tmp_path / "bin"
    temporary.mkdir(mode=0o700)
    planted.mkdir()
    (planted / "package").write_text(f"#!/bin/sh\ntouch {tmp_path}/planted-package-ran\n")
    (planted / "package").chmod(0o755)
    result = subprocess.run(command, cwd=REPO / directory, capture_output=True, text=True, timeout=60 * SLOWDOWN,
                            env=dict(os.environ, FRONTEND_SIGN_PASSWORD=PASSWORD, TMPDIR=str(temporary),
                                     PATH=f"{planted}:{os.environ['PATH']}"))
    assert result.returncode == 2 and says in result.stderr, result.stderr
    assert list(temporary.iterdir()) == [], "nothing of the password is left"
    assert not (tmp_path / "planted-package-ran").exists()


def test_the_password_never_goes_into_a_planted_fifo(tmp_path):
    """Another account that may write the temporary directory plants FIFOs
    at every name a process id and a 15-bit random number could give; a
    packaging that opened one would wait there for a reader, who would get
    the password."""
    temporary = tmp_path / "tmp"
    temporary.mkdir()
    temporary.chmod(0o1777)
    packaging = subprocess.Popen(["bash", "-c", 'read -r _ && exec "$0" "$@"', REPO / "scripts" / "package",
                                  "--sign-password=typed-in"],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 env=dict(os.environ, FRONTEND_SIGN_PASSWORD=PASSWORD, TMPDIR=str(temporary)))
    planted = {f"frontend-sign-password.{packaging.pid}.{number}" for number in range(32768)}
    for name in planted:
        os.mkfifo(temporary / name)
    try:
        _, errors = packaging.communicate(b"go\n", timeout=60 * SLOWDOWN)
    except subprocess.TimeoutExpired:
        packaging.kill()
        packaging.wait()
        raise AssertionError("the packaging waited at a planted FIFO") from None
    assert packaging.returncode == 2, errors
    assert {path.name for path in temporary.iterdir()} == planted, "nothing else was made, nothing was left"
    assert all(stat.S_ISFIFO((temporary / name).lstat().st_mode) for name in planted)


def quick_refusal(env, command=()):
    """A packaging that ends at its arguments, before anything is built."""
    inherited = {key: value for key, value in os.environ.items() if not key.startswith("FRONTEND_SIGN_")}
    return subprocess.run([*command, REPO / "scripts" / "package", "--sign-pkcs12"], capture_output=True, text=True,
                          timeout=60 * SLOWDOWN, env=dict(inherited, **env))


def owned_by_the_player(directory, player):
    os.chown(directory, player.uid, player.gid)


@pytest.mark.parametrize("spoil", [owned_by_the_player, lambda directory, player: directory.chmod(0o777)],
                         ids=["owned-by-another-account", "others-may-write-without-the-sticky-bit"])
def test_a_temporary_directory_another_account_could_change_is_refused(tmp_path, player, spoil):
    """There another account could rename the directory mktemp made away and
    put its own in the place, with a FIFO for the password. Refused before
    anything is made, even where the password would have gone to memory."""
    temporary, runtime = tmp_path / "tmp", tmp_path / "runtime"
    temporary.mkdir()
    runtime.mkdir(mode=0o700)
    spoil(temporary, player)
    result = quick_refusal({"FRONTEND_SIGN_PASSWORD": PASSWORD, "TMPDIR": str(temporary),
                            "XDG_RUNTIME_DIR": str(runtime)})
    assert result.returncode == 2 and f"TMPDIR={temporary} cannot be used" in result.stderr, result.stderr
    assert "needs a value" not in result.stderr, "refused before anything else"
    assert list(temporary.iterdir()) == [] and list(runtime.iterdir()) == []


def test_the_password_goes_to_memory_where_there_is_such_a_place(tmp_path):
    temporary, runtime = tmp_path / "tmp", tmp_path / "runtime"
    temporary.mkdir(mode=0o700)
    runtime.mkdir(mode=0o700)
    # Started again with the password's file, the packaging shows where it is.
    result = quick_refusal({"FRONTEND_SIGN_PASSWORD": PASSWORD, "TMPDIR": str(temporary),
                            "XDG_RUNTIME_DIR": str(runtime)}, ["bash", "-x"])
    assert result.returncode == 2 and "needs a value" in result.stderr, result.stderr
    assert f"{runtime}/frontend-sign-password." in result.stderr
    assert list(temporary.iterdir()) == [] and list(runtime.iterdir()) == []


def test_a_trace_of_the_packaging_never_shows_the_password(tmp_path):
    temporary = tmp_path / "tmp"
    temporary.mkdir(mode=0o700)
    result = quick_refusal({"FRONTEND_SIGN_PASSWORD": PASSWORD, "TMPDIR": str(temporary)}, ["bash", "-x"])
    assert result.returncode == 2 and "needs a value" in result.stderr, result.stderr
    assert "+ exec env -u FRONTEND_SIGN_PASSWORD" in result.stderr, "traced, before the write and after it"
    assert PASSWORD not in result.stderr


def decoy(tmp_path, player, name="frontend-sign-password.AbCdEfGh12", mode=0o700, owner=None):
    directory = tmp_path / name
    directory.mkdir()
    directory.chmod(mode)
    (directory / "password").write_text("the owner's own file\n")
    if owner:
        owned_by_the_player(directory, player)
    return directory


# What an inherited FRONTEND_SIGN_PASSWORD_TEMPORARY may name, and whether
# the packaging, given no password, removes it: only a directory that it
# could have made itself.
@pytest.mark.parametrize("make, removed", [
    (lambda tmp_path, player: decoy(tmp_path, player, name="my-keys"), False),
    (lambda tmp_path, player: decoy(tmp_path, player, mode=0o755), False),
    (lambda tmp_path, player: decoy(tmp_path, player, owner=player), False),
    (lambda tmp_path, player: decoy(tmp_path, player), True),
], ids=["another-name", "not-private", "another-accounts", "one-of-its-own"])
def test_an_inherited_password_directory_is_removed_only_when_the_packagings_own(tmp_path, player, make, removed):
    directory = make(tmp_path, player)
    result = quick_refusal({"FRONTEND_SIGN_PASSWORD_TEMPORARY": str(directory)})
    assert result.returncode == 2 and "needs a value" in result.stderr, result.stderr
    assert directory.exists() != removed
    if not removed:
        assert (directory / "password").read_text() == "the owner's own file\n"
        assert "Ignoring FRONTEND_SIGN_PASSWORD_TEMPORARY" in result.stderr


@pytest.fixture(scope="module")
def releases(player):
    """dist directories of two clones of the same commit: one packaged by
    root, one by the player's account, whose only toolkit is root's cache.
    The first clone was packaged with the test host just before."""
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
            icon, _ = mod_icon(parent)
            package(clone, Path(parent) / "dist-test-host",
                    arguments=[f"-DFRONTEND_WEB_HOST={TEST_HOST}", f"-DFRONTEND_MOD_NAME={MOD_NAME}",
                               f"-DFRONTEND_WINDOWS_ICON={icon}"])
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


def programs(dist):
    files = unpacked(dist)
    return {name: files[name] for name in ("linux/frontend", "windows/frontend.exe")}


def holds(program, text):
    return any(text.encode(encoding) in program for encoding in ("utf-8", "utf-16-le"))


def test_a_package_has_only_the_options_it_was_given(releases):
    """The first clone was packaged with the test host, then without: the
    second package opens the default host's page, as if the first had never
    been."""
    clone, dist = releases[0]
    for name, program in programs(clone.parent / "dist-test-host").items():
        assert holds(program, f"http://{TEST_HOST}/yorvex"), name
    for name, program in programs(dist).items():
        assert holds(program, "http://www.example.com/yorvex"), name
        assert not holds(program, "test-site"), f"{name} still carries the earlier package's host"


def test_a_package_for_a_mod_carries_its_name_and_icon(releases):
    """The first clone's test-host packaging was given a mod's name and
    icon: its Windows program's file details name the mod and its resources
    hold the icon's picture; the package made after it has neither."""
    clone, dist = releases[0]
    _, picture = mod_icon(clone.parent)
    for_the_mod = programs(clone.parent / "dist-test-host")["windows/frontend.exe"]
    assert holds(for_the_mod, f"{MOD_NAME} front end")
    assert picture in for_the_mod
    plain = programs(dist)["windows/frontend.exe"]
    assert holds(plain, "Yorvex front end")
    assert not holds(plain, MOD_NAME) and picture not in plain


def test_every_name_in_the_archives_fits_into_a_game_directory(releases):
    """Extracted into a game's directory, nothing may meet a file of the
    game's or of another mod's: every name begins with "frontend"."""
    _, dist = releases[0]
    (windows,) = Path(dist).glob("frontend-*-windows-x86_64.zip")
    (linux,) = Path(dist).glob("frontend-*-linux-x86_64.tar.gz")
    with zipfile.ZipFile(windows) as archive:
        windows_names = set(archive.namelist())
    with tarfile.open(linux) as archive:
        linux_names = set(archive.getnames())
    shipped = {"frontend-README.txt", "frontend-LICENSE.txt", "frontend-settings-example.ini", NOTICES}
    assert windows_names == shipped | {"frontend.exe"}
    assert linux_names == shipped | {"frontend"}


def test_the_shipped_readme_is_for_players_and_mod_makers(releases):
    readme = unpacked(releases[0][1])["windows/frontend-README.txt"].decode()
    for topic in ("Check it out", "vostrelan\\yorvex.cfg", "VirtualStore", "frontend-THIRD-PARTY-NOTICES.txt",
                  "frontend-LICENSE.txt", "yorvex1.bmp"):
        assert topic in readme, topic
    for tooling in ("pytest", "valgrind", "ctest", "scripts/", "xvfb", "fuzz", "wine", "benchmark", "sanitizer"):
        assert tooling not in readme.lower(), f"the shipped README speaks of {tooling}"


# The player's part of the README (CMake installs docs/frontend-README.txt
# as it is) speaks as a player would: none of the program's own words for
# itself, its mod and its file, and none of the compiled-in labels, which a
# mod may have changed: the controls go by their places.
NOT_A_PLAYERS_WORD = ("front end", "front-end", "frontend", "modification", "marker", "Exit", "Check it out",
                      "Don't display this screen again")


def compiled_in(key):
    """A compiled-in setting's value, from its row."""
    rows = (REPO / "src" / "settings" / "setting_keys.cpp").read_text()
    return re.search(rf'"{key}", Kind::\w+, \w+, &Settings::\w+,\s*"([^"]*)"', rows)[1]


def test_the_readmes_part_for_players_is_in_a_players_words():
    readme = (REPO / "docs" / "frontend-README.txt").read_text(encoding="utf-8")
    players, heading, makers = readme.partition("\nFor mod makers\n")
    assert heading, "the mod makers' part has its heading"
    # The settings file's own lines, which say where a mod moved the file,
    # are quoted as the file writes them.
    quoted = players.replace('"ModDirectory ="', "").replace('"Marker ="', "")
    for word in NOT_A_PLAYERS_WORD:
        found = re.search(r"\b" + re.escape(word), quoted, re.IGNORECASE)
        assert not found, f"the players' part says {found[0]!r}: ...{quoted[found.start() - 60:found.end() + 60]}..."
    # How to get the window back: delete the file the checkbox makes, by its
    # compiled-in name and place.
    (getting_it_back,) = [paragraph for paragraph in players.split("\n\n")
                          if paragraph.startswith("Getting the window back.")]
    assert f"{compiled_in('ModDirectory')}\\{compiled_in('Marker')}" in " ".join(getting_it_back.split())

    # The notices file's list names every library whose licence the
    # packaging writes into it.
    packaged = re.findall(r'^\s*"(?:The )?([^ ,|]+)[^"|]*\|', (REPO / "scripts" / "package").read_text(),
                          re.MULTILINE)
    assert {"wxWidgets", "libpng", "MinGW-w64"} <= set(packaged), packaged
    listed = makers[makers.index("frontend-THIRD-PARTY-NOTICES.txt "):]
    for library in packaged:
        assert library in listed, f"the README's list of notices leaves out {library}"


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
    for package in ("libwxbase3.2-1", "libstdc++6", "libpng16-16", "libjpeg62-turbo", "zlib1g"):
        assert Path(f"/usr/share/doc/{package}/copyright").read_text() in linux, package
    # The picture libraries the Windows program links, built from Debian's
    # sources, with their licences and versions.
    for text in ("License: libpng", "Independent JPEG Group", "Jean-loup Gailly", "libpng1.6 1.6.",
                 "libjpeg-turbo 1:"):
        assert text in windows, text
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


# Stands in for a program the packaging starts: records its environment and
# its parent's, then runs the real one.
RECORDING_WRAPPER = """#!/bin/sh
{ echo "== $(basename "$0")"; env; tr '\\0' '\\n' </proc/$PPID/environ; } >>"$PACKAGING_CHILDREN"
PATH="${PATH#*:}" exec "$(basename "$0")" "$@"
"""
WRAPPED = ("dpkg-query", "apt-get", "cmake", "git", "osslsigncode", "sha256sum")


@pytest.fixture(scope="module")
def signed_package(certificate, releases, tmp_path_factory):
    """frontend.exe from a signed package of the first clone, the password
    given in FRONTEND_SIGN_PASSWORD, and what the programs that the packaging
    started found in their environment and their parent's."""
    clone, _ = releases[0]
    dist = tmp_path_factory.mktemp("signed-dist")
    wrappers = tmp_path_factory.mktemp("wrappers")
    for name in WRAPPED:
        (wrappers / name).write_text(RECORDING_WRAPPER)
        (wrappers / name).chmod(0o755)
    children = tmp_path_factory.mktemp("children") / "environments"
    env = dict(os.environ, FRONTEND_SIGN_PASSWORD=PASSWORD, PACKAGING_CHILDREN=str(children),
               PATH=f"{wrappers}:{os.environ['PATH']}")
    result = package(clone, dist, env, arguments=["--sign-pkcs12", certificate / "cert.p12"])
    assert PASSWORD not in result.stdout + result.stderr, "the password is never printed"
    (archive,) = dist.glob("frontend-*-windows-x86_64.zip")
    unpacked_dir = tmp_path_factory.mktemp("unpacked")
    with zipfile.ZipFile(archive) as zipped:
        zipped.extractall(unpacked_dir)
    # For test_signed_program.py, which runs it once the Windows build's
    # stand-ins are there.
    kept = os.environ.get("FRONTEND_SIGNED_RELEASE")
    if kept:
        Path(kept).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(unpacked_dir / "frontend.exe", kept)
    return unpacked_dir / "frontend.exe", children.read_text()


@pytest.fixture(scope="module")
def signed_release(signed_package):
    return signed_package[0]


def test_no_program_the_packaging_starts_sees_the_password(signed_package):
    _, environments = signed_package
    started = set(re.findall(r"^== (\S+)$", environments, re.MULTILINE))
    assert {"dpkg-query", "cmake", "git", "osslsigncode"} <= started, "the wrappers recorded the programs"
    assert "PACKAGING_CHILDREN=" in environments, "and their environments"
    assert PASSWORD not in environments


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

