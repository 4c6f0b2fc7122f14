"""Makes a release archive that depends on nothing but its files' contents:
entries in name order, every time stamp SOURCE_DATE_EPOCH, owner root,
modes 0755 for programs and 0644 for the rest, no build machine's names.

    archive.py zip|tgz OUTPUT DIRECTORY
"""

import gzip
import io
import os
import sys
import tarfile
import time
import zipfile
from pathlib import Path


def entries(directory):
    for path in sorted(directory.rglob("*"), key=lambda path: path.relative_to(directory).as_posix()):
        if path.is_file():
            program = os.access(path, os.X_OK) or path.suffix == ".exe"
            yield path.relative_to(directory).as_posix(), path.read_bytes(), 0o755 if program else 0o644


def write_zip(output, directory, epoch):
    # Zip keeps local time to two seconds from 1980 on; the commit's UTC time it is.
    stamp = max(epoch, 315532800)
    date_time = time.gmtime(stamp)[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for name, content, mode in entries(directory):
            info = zipfile.ZipInfo(name, date_time)
            info.create_system = 3  # Unix, so that the mode below counts
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, content, compresslevel=9)


def write_tgz(output, directory, epoch):
    with open(output, "wb") as file, \
            gzip.GzipFile(filename="", mode="wb", fileobj=file, mtime=epoch, compresslevel=9) as compressed, \
            tarfile.open(fileobj=compressed, mode="w", format=tarfile.GNU_FORMAT) as archive:
        for name, content, mode in entries(directory):
            info = tarfile.TarInfo(name)
            info.size, info.mode, info.mtime = len(content), mode, epoch
            info.uid = info.gid = 0
            info.uname = info.gname = "root"
            archive.addfile(info, io.BytesIO(content))


def main():
    kind, output, directory = sys.argv[1:]
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    {"zip": write_zip, "tgz": write_tgz}[kind](output, Path(directory), epoch)


if __name__ == "__main__":
    main()
