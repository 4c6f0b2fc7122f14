"""A game installation laid out for a start of the front end, with the
stand-ins for the game and the browser opener that record what they got
(records.py reads them)."""

import contextlib
import os
import shutil
import signal
import subprocess
from pathlib import Path

from support.bmp import bmp24
from support.records import records_of
from support.wine import windows_path


class Installation:
    """<root>/game, the game's directory, with its mod directory vostrelan/
    (the picture yorvex1.bmp, the marker yorvex.cfg); <root>/bin, first on
    the front end's PATH, with the stand-ins; <root>/records, where they
    write. `standin` is the Linux stand-in program (tests/standins/standin.cpp):
    the opener (none without it) and, without `windows_game`, the game; with
    `windows_game` (the Windows stand-in) the game goes into the game's
    directory, where Windows finds a program first.

    As root, `shared` makes it one that another account can use: readable
    throughout, with records it may write, but the installation itself
    still root's, as under Program Files."""

    def __init__(self, root, standin=None, windows_game=None, shared=False):
        root = Path(root)
        self.dir = root / "game"
        self.mod_dir = self.dir / "vostrelan"
        self.mod_dir.mkdir(parents=True)
        self.picture = self.mod_dir / "yorvex1.bmp"
        self.marker = self.mod_dir / "yorvex.cfg"
        self.bin = root / "bin"
        self.bin.mkdir()
        self.records = root / "records"
        self.records.mkdir()
        if shared:
            for directory in (root, self.dir, self.mod_dir, self.bin):
                directory.chmod(0o755)
            self.records.chmod(0o1777)
        self.env = {"STANDIN_RECORDS": str(self.records),
                    "STANDIN_RECORDS_WINDOWS": windows_path(self.records)}
        if standin:
            shutil.copy(standin, self.bin / "xdg-open")
        self.game_standin = windows_game or standin
        self.game = self.dir / "quake3.exe" if windows_game else self.bin / "quake3.exe"
        shutil.copy(self.game_standin, self.game)

    def environment(self, base):
        """`base` with the stand-ins first on PATH and their records here."""
        return dict(base, **self.env, PATH=f"{self.bin}:{base['PATH']}")

    @contextlib.contextmanager
    def editing(self):
        """The mod directory made writable for its owner while the test
        prepares it (a test that does not run as root owns it)."""
        mode = self.mod_dir.stat().st_mode & 0o7777
        self.mod_dir.chmod(mode | 0o200)
        try:
            yield self
        finally:
            self.mod_dir.chmod(mode)

    def set_picture(self, width, height, **options):
        self.picture.write_bytes(bmp24(width, height, **options))
        self.picture.chmod(0o644)

    def remove_game(self):
        self.game.unlink()

    def records_of(self, program, event):
        """The stand-in's records of one kind, "start" or "end"."""
        return records_of(self.records, program, event)

    def starts_of(self, program):
        return self.records_of(program, "start")

    def processes(self):
        """Process ids with their command lines, of the processes started
        for this installation: they carry its records directory in their
        environment. A recorded process id alone may by now belong to
        another program."""
        marker = f"STANDIN_RECORDS={self.records}".encode()
        found = {}
        for entry in Path("/proc").iterdir():
            if not entry.name.isdigit():
                continue
            try:
                environment = (entry / "environ").read_bytes().split(b"\0")
                command = (entry / "cmdline").read_bytes()
            except OSError:
                continue
            if marker in environment:
                found[int(entry.name)] = command
        return found

    def stop_stand_ins(self, env, wine=None):
        """Stops the stand-ins that may still run (a lingering game outlives
        the front end, as the real one would), by their recorded process ids,
        as long as such a process is still one of this installation's."""
        still_running = self.processes()
        for program in ("quake3.exe", "xdg-open"):
            for start in self.starts_of(program):
                if "windows_pid" in start:
                    if self.env.get("STANDIN_LINGER_QUAKE3"):
                        kill = ["wine", "taskkill", "/f", "/pid", str(start["windows_pid"])]
                        subprocess.run(wine.as_user(kill) if wine else kill, env=env, check=False,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                elif start["pid"] in still_running:
                    try:
                        os.kill(start["pid"], signal.SIGKILL)
                    except ProcessLookupError:
                        pass
