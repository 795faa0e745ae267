#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes what is handed out for Windows:

- OUT/silvestrovska-hra-VERSION-source.zip: the game's complete source, the
  tree the program was built from (scripts/windows.sh included), in a folder
  silvestrovska-hra-VERSION/; what the LGPL asks for, so that anyone can
  relink the game with a changed Qt;
- OUT/silvestrovska-hra-VERSION-windows-x64.zip: the .exe, its LICENSES.txt
  and that source zip.

In a git checkout the source is every file git tracks or would track (the
working tree's copies, edits included); elsewhere, as in a tree unpacked from
the source zip, every file but the build folders, as .gitignore has them.

    handout.py --root REPO --version 1.0.0 --exe EXE --notices LICENSES.txt --out dist
"""
import argparse
import os
import subprocess
import sys
import time
import zipfile

# The build's own folders and files, as .gitignore lists them.
IGNORED_DIRS = ("build", "dist", ".git")
IGNORED_DIR_PREFIXES = ("build-",)
IGNORED_SUFFIXES = (".user",)


def source_zip_name(version):
    return f"silvestrovska-hra-{version}-source.zip"


def source_files(root):
    """The tree's files, relative to root, sorted."""
    try:
        git = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
        in_git = git.returncode == 0 and os.path.realpath(git.stdout.strip()) == os.path.realpath(root)
    except FileNotFoundError:  # no git installed
        in_git = False
    if in_git:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                                capture_output=True, check=True).stdout.decode("utf-8").split("\0")
        # A tracked file deleted in the working tree did not build the program.
        return sorted(name for name in listed if name and os.path.isfile(os.path.join(root, name)))
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in IGNORED_DIRS and not d.startswith(IGNORED_DIR_PREFIXES)]
        found.extend(os.path.relpath(os.path.join(folder, name), root)
                     for name in files if not name.endswith(IGNORED_SUFFIXES))
    return sorted(found)


def add(archive, path, name):
    """One file, with its time and its mode (scripts stay executable)."""
    status = os.stat(path)
    info = zipfile.ZipInfo(name, time.localtime(max(status.st_mtime, 315532800))[:6])  # zip's times start in 1980
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = (0o755 if status.st_mode & 0o111 else 0o644) << 16
    with open(path, "rb") as f:
        archive.writestr(info, f.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--notices", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    files = source_files(args.root)
    for needed in ("scripts/windows.sh", "CMakeLists.txt", "LICENSE"):
        if needed not in files:
            sys.exit(f"{args.root} lacks {needed}: is it the game's source?")
    source_zip = os.path.join(args.out, source_zip_name(args.version))
    top = f"silvestrovska-hra-{args.version}"
    with zipfile.ZipFile(source_zip + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in files:
            add(archive, os.path.join(args.root, name), f"{top}/{name}")
    os.replace(source_zip + ".part", source_zip)

    program_zip = os.path.join(args.out, f"silvestrovska-hra-{args.version}-windows-x64.zip")
    with zipfile.ZipFile(program_zip + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in (args.exe, args.notices, source_zip):
            add(archive, path, os.path.basename(path))
    os.replace(program_zip + ".part", program_zip)
    print(f"{program_zip}: the .exe, LICENSES.txt and {os.path.basename(source_zip)} ({len(files)} files)")


if __name__ == "__main__":
    main()
