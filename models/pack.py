#!/usr/bin/env python3
"""Packs files into a model archive. The same files always give the same bytes."""

import argparse
import zipfile
from pathlib import Path

EARLIEST_ZIP_TIME = (1980, 1, 1, 0, 0, 0)
MS_DOS = 0


def pack(archive_path, files):
    names = [file.name.lower() for file in files]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        raise SystemExit(f"{archive_path.name}: more than one file is named {', '.join(repeated)}")

    archive_path.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(archive_path, "w", allowZip64=False) as archive:
        for file in sorted(files, key=lambda file: file.name):
            entry = zipfile.ZipInfo(file.name, EARLIEST_ZIP_TIME)
            entry.create_system = MS_DOS
            archive.writestr(entry, file.read_bytes(), zipfile.ZIP_DEFLATED)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where to write MAKER#NAME.ddz")
    parser.add_argument("maker", help="the two-letter maker code")
    parser.add_argument("name", help='"base" or the code of the printer language')
    parser.add_argument("files", type=Path, nargs="+", help="the entries")
    arguments = parser.parse_args()
    pack(arguments.folder / f"{arguments.maker}#{arguments.name}.ddz", arguments.files)


if __name__ == "__main__":
    main()
