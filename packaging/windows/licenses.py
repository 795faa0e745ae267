#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes LICENSES.txt for the Windows program: the notices of everything
linked into the .exe, found from the linker's map of it.

- The game's own licence (MIT) and the built-in faces' (SIL OFL 1.1).
- Qt, linked statically: which version, where its source is, where the
  game's source is and how to relink the game with a changed Qt, and the
  LGPL-3 with the GPL-3.
- Every third-party component of Qt whose code went into the .exe: an archive
  member that the map lists was compiled from source folders (recorded from
  Qt's build when the static Qt was made); a qt_attribution.json in one of
  those folders, or above one, describes code linked in. A folder's notice
  can also cover a file of that folder that was not compiled (QtCore's
  kernel folder has one for macOS): a notice too many, never one too few.
- The C and C++ runtimes and the rest of the toolchain's archives: the
  Debian copyright file of the package that holds each archive.

    licenses.py --map silvestrovska-hra.map --qt-prefix DIR --root REPO \\
                --qt-source-version 6.4.2+dfsg-10 \\
                --source-zip silvestrovska-hra-1.0.0-source.zip --out LICENSES.txt
    licenses.py ... --list      # what is linked and which notice covers it
"""
import argparse
import json
import os
import re
import subprocess
import sys

RULE = "=" * 78


def linked_archive_members(map_path):
    """(archive path, member) pairs that the linker took into the program."""
    members = set()
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = re.match(r"^(\S+\.a)\((.+)\)\s*$", line)
            if match:
                members.add((os.path.normpath(match.group(1)), match.group(2)))
    if not members:
        sys.exit(f"{map_path}: no archive members found; is it a linker map?")
    return members


def load_attributions(attributions_dir):
    """{source folder: [attribution, ...]} from the saved qt_attribution.json files."""
    found = {}
    for folder, _, files in os.walk(os.path.join(attributions_dir, "src")):
        if "qt_attribution.json" not in files:
            continue
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
            data = json.loads(f.read(), strict=False)  # Qt's files hold raw line breaks
        entries = data if isinstance(data, list) else [data]
        relative = os.path.relpath(folder, attributions_dir)
        for entry in entries:
            entry["_folder"] = folder
        found[relative] = entries
    return found


def linked_sources(attributions_dir):
    """{(archive name, member): {source folder, ...}} as recorded from Qt's build."""
    sources = {}
    with open(os.path.join(attributions_dir, "linked-sources.txt"), encoding="utf-8") as lines:
        for line in lines:
            key, _, folder = line.rstrip("\n").rpartition(" ")
            match = re.match(r"^(.+)\((.+)\)$", key)
            if match:
                sources.setdefault((match.group(1), match.group(2)), set()).add(folder)
    return sources


def covers(attribution_folder, source_folder):
    return source_folder == attribution_folder or source_folder.startswith(attribution_folder + "/")


def owning_packages(paths):
    """{path: Debian package} for the paths that a package holds, asking dpkg
    once for all of them (a question costs dpkg a reading of its whole
    database, a second or so)."""
    if not paths:
        return {}
    # dpkg-query ends with 1 when any path is in no package; those are left out.
    result = subprocess.run(["dpkg-query", "-S", *sorted(paths)], capture_output=True, text=True)
    owners = {}
    for line in result.stdout.splitlines():
        packages, separator, path = line.rpartition(": ")
        if separator and path in paths and not packages.startswith("diversion by"):
            owners[path] = packages.split(",")[0].strip().split(":")[0]  # the first, without ":arch"
    return owners


def analyse(args):
    """What is linked, and which notice each part needs."""
    attributions_dir = os.path.join(args.qt_prefix, "attributions")
    qt_prefix = os.path.normpath(args.qt_prefix)
    attributions = load_attributions(attributions_dir)
    sources = linked_sources(attributions_dir)

    qt_components = {}  # attribution folder -> entries
    packages = {}       # Debian package -> archives
    unexplained = []
    toolchain_archives = set()
    for archive, member in sorted(linked_archive_members(args.map)):
        if not os.path.isabs(archive):
            continue  # the game's own libraries, named from its build folder
        if archive.startswith(qt_prefix + os.sep):
            folders = sources.get((os.path.basename(archive), member))
            if folders is None:
                unexplained.append(f"{archive}({member}): not in Qt's recorded sources")
                continue
            for attribution_folder, entries in attributions.items():
                if any(covers(attribution_folder, folder) for folder in folders):
                    qt_components[attribution_folder] = entries
        else:
            toolchain_archives.add(archive)
    # The toolchain's archives: one notice a package, whatever members were taken.
    real_paths = {archive: os.path.realpath(archive) for archive in toolchain_archives}
    owners = owning_packages(set(real_paths.values()))
    for archive in sorted(toolchain_archives):
        package = owners.get(real_paths[archive])
        if package is None:
            unexplained.append(f"{archive}: no Debian package holds it")
        else:
            packages.setdefault(package, set()).add(os.path.basename(archive))
    return qt_components, packages, sorted(set(unexplained))


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().rstrip() + "\n"


def section(title, body):
    return f"{RULE}\n{title}\n{RULE}\n\n{body.rstrip()}\n\n"


def license_files(entry):
    names = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    texts = []
    for name in names:
        if not name:
            continue
        path = os.path.normpath(os.path.join(entry["_folder"], name))
        if os.path.isfile(path):
            texts.append(read(path))
    # FreeType's LICENSE.txt only names its licence; the FTL itself lies beside it.
    ftl = os.path.join(entry["_folder"], "FTL.TXT")
    if entry.get("Id") == "freetype" and os.path.isfile(ftl):
        texts.append(read(ftl))
    return texts


def write(args, qt_components, packages):
    licences = os.path.join(args.qt_prefix, "attributions", "LICENSES")
    qt_version = args.qt_source_version.split("+")[0].split("-")[0]
    out = []
    out.append(
        "Silvestrovská hra for Windows: licences and notices\n\n"
        "This file travels with silvestrovska-hra.exe. The program is the game,\n"
        "under the MIT licence, with these parts of others linked into it:\n\n"
        "  1. the faces Liberation Sans and Liberation Mono (SIL Open Font License 1.1);\n"
        f"  2. the Qt toolkit {qt_version}, linked statically (GNU LGPL version 3);\n"
        "  3. third-party code inside Qt, each part with its own notice below;\n"
        "  4. the C and C++ runtimes of the MinGW-w64 toolchain.\n\n")
    out.append(section("Silvestrovská hra (MIT License)", read(os.path.join(args.root, "LICENSE"))))

    ofl = read(os.path.join(args.root, "packaging", "debian", "copyright"))
    ofl = ofl.split("License: OFL-1.1\n", 1)[1]
    ofl = "\n".join("" if line == " ." else line[1:] for line in ofl.splitlines())
    out.append(section(
        "Liberation Sans and Liberation Mono (SIL Open Font License 1.1)",
        "Built into the program unchanged, from Debian's fonts-liberation2.\n\n"
        "Digitized data copyright (c) 2010 Google Corporation with Reserved Font Arimo, Tinos and Cousine.\n"
        "Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation.\n\n" + ofl))

    out.append(section(
        f"Qt {qt_version} (GNU Lesser General Public License version 3)",
        f"This program uses the Qt toolkit, version {qt_version}, linked statically into\n"
        "silvestrovska-hra.exe. Qt is Copyright (C) The Qt Company Ltd and other\n"
        "contributors, and is used here under the GNU Lesser General Public License\n"
        "version 3 (LGPL-3), whose text follows; the LGPL-3 adds its permissions to\n"
        "the GNU General Public License version 3, whose text follows it.\n\n"
        f"Qt's source: Debian's source package qt6-base, version {args.qt_source_version}\n"
        f"(on Debian: apt-get source qt6-base={args.qt_source_version}; every Debian\n"
        "source package stays available at snapshot.debian.org), "
        + ("changed, " if args.qt_changed else "") +
        "with the patches in\npackaging/windows/qt-patches (one leaves Qt's logging rules files unread,\n"
        "the others let Qt build with the features the configure line leaves out),\n"
        "built with the configure line in scripts/windows.sh. One change is made to\n"
        "the built library: QtCore's linker directive that makes a program export\n"
        "the symbol qt_startup_hook is removed, so that the program exports nothing.\n\n"
        "Relinking the game with a changed Qt: the game's complete source, the very\n"
        f"tree this program was built from, is in {args.source_zip},\n"
        "which comes in the same zip as this file. On Debian 12 (64-bit PC), unpack\n"
        "it (with unzip, from Debian's package unzip) and, in the folder it makes,\n"
        "run\n\n"
        "    bash scripts/windows.sh\n\n"
        "It installs the Debian packages it needs (through sudo unless run as root),\n"
        "fetches the Qt source above, builds that Qt statically once (15 to 45 minutes\n"
        "on two cores) and links the game against it: dist/silvestrovska-hra.exe, with\n"
        "this handout's zip beside it. To link the game with a changed Qt, unpack the\n"
        "Qt source above, change it (its version stays the one of Debian's Qt host\n"
        "tools, which the build uses), and name its folder:\n\n"
        "    SILVESTROVSKA_QT_SOURCE=/path/to/qt6-base-folder bash scripts/windows.sh\n\n"
        "The script copies that folder, gives the copy those of the patches above that\n"
        "it does not have yet, builds it with the same configure line and links the\n"
        "game against it. Nothing in the program stops it from working with a changed\n"
        "Qt."))
    out.append(section("GNU Lesser General Public License version 3", read(os.path.join(licences, "LGPL-3.0-only.txt"))))
    out.append(section("GNU General Public License version 3", read(os.path.join(licences, "GPL-3.0-only.txt"))))

    for folder in sorted(qt_components, key=lambda f: [e.get("Name", "") for e in qt_components[f]]):
        for entry in qt_components[folder]:
            head = f"{entry.get('Name', entry.get('Id'))}"
            if entry.get("Version"):
                head += f" {entry['Version']}"
            body = [f"Inside Qt ({folder}, notice id {entry.get('Id')}). {entry.get('QtUsage', '').strip()}"]
            if entry.get("Homepage"):
                body.append(f"Home page: {entry['Homepage']}")
            body.append(f"License: {entry.get('License', '')}")
            copyright_lines = entry.get("Copyright", "")
            if isinstance(copyright_lines, list):
                copyright_lines = "\n".join(copyright_lines)
            if copyright_lines:
                body.append(copyright_lines.strip())
            body.extend(license_files(entry))
            out.append(section(f"Qt third-party: {head}", "\n\n".join(body)))

    # Packages of one source share one copyright file: each text once.
    by_text = {}
    for package in sorted(packages):
        by_text.setdefault(read(f"/usr/share/doc/{package}/copyright"), []).append(package)
    for text, names in by_text.items():
        archives = ", ".join(sorted(set().union(*(packages[name] for name in names))))
        out.append(section(
            f"Toolchain runtime: Debian package{'s' if len(names) > 1 else ''} {', '.join(names)}",
            f"Linked from {archives}. Debian's copyright file of the package follows.\n\n" + text))

    with open(args.out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("".join(out))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--map", required=True)
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--qt-source-version", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--source-zip", required=True, help="the name of the game's source zip in the handout")
    parser.add_argument("--qt-changed", action="store_true", help="Qt was built from a changed source")
    parser.add_argument("--out")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()

    qt_components, packages, unexplained = analyse(args)
    if unexplained:
        sys.exit("linked, but with no notice to give:\n  " + "\n  ".join(unexplained))
    if args.list:
        for folder, entries in sorted(qt_components.items()):
            for entry in entries:
                print(f"qt\t{entry.get('Id')}\t{folder}\t{entry.get('Name')}")
        for package, archives in sorted(packages.items()):
            print(f"toolchain\t{package}\t{' '.join(sorted(archives))}")
    if args.out:
        write(args, qt_components, packages)


if __name__ == "__main__":
    main()
