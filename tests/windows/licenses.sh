#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows download: the zip holds the .exe that was built, LICENSES.txt and
# the game's source zip, the tree that built it; LICENSES.txt holds the game's
# MIT licence, the faces' OFL 1.1, Qt's LGPL-3 and GPL-3 with where Qt's
# source is, where the game's source is and what to run to relink, and a
# notice for every part of Qt and of the toolchain that the linker's map shows
# was linked into the .exe.
# Usage: licenses.sh ZIP SOURCE_ZIP EXE MAP QT_PREFIX PROJECT_ROOT
set -euo pipefail
zip="$1" source_zip="$2" exe="$3" map="$4" qt_prefix="$5" root="$6"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

python3 -m zipfile -e "$zip" "$work/zip"
source_name="$(basename "$source_zip")"
contents="$(cd "$work/zip" && find . -type f | sort | tr '\n' ' ')"
[[ "$contents" == "./LICENSES.txt ./$source_name ./silvestrovska-hra.exe " ]] || fail "the zip holds $contents"
cmp -s "$work/zip/silvestrovska-hra.exe" "$exe" || fail "the zip's .exe is not the one built"
cmp -s "$work/zip/$source_name" "$source_zip" || fail "the zip's $source_name is not the one beside it"

# The source: one folder, named as the zip, with the tree that built the
# program, each file as it is in the tree.
[[ -f "$work/zip/$source_name" ]] || { fail "the zip has no $source_name"; exit 1; }
python3 -m zipfile -e "$work/zip/$source_name" "$work/source"
top="${source_name%.zip}" top="${top%-source}"
[[ "$(ls -A "$work/source")" == "$top" ]] || fail "the source zip holds $(ls -A "$work/source" | tr '\n' ' '), not one folder $top"
(cd "$work/source/$top" && find . -type f -printf '%P\n' | sort) >"$work/source-files.txt"
for needed in scripts/windows.sh scripts/packages.sh packaging/windows/licenses.py packaging/windows/handout.py \
              packaging/windows/silvestrovska-hra.rc.in CMakeLists.txt CMakePresets.json LICENSE README.md; do
  grep -qxF "$needed" "$work/source-files.txt" || fail "the source lacks $needed"
done
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Every file that git knows and the tree has.
  while IFS= read -r -d '' tracked; do
    [[ -f "$root/$tracked" ]] || continue
    grep -qxF "$tracked" "$work/source-files.txt" || fail "the source lacks $tracked"
  done < <(git -C "$root" ls-files -z)
fi
while read -r file; do
  cmp -s "$work/source/$top/$file" "$root/$file" || fail "the source's $file is not the tree's"
done <"$work/source-files.txt"
! grep -qE '^(build|build-[^/]*|dist)/' "$work/source-files.txt" || fail "the source holds build output"
notices="$work/zip/LICENSES.txt"
tr -d '\r' <"$notices" >"$work/notices.txt"
notices="$work/notices.txt"

has() { grep -qF -- "$1" "$notices" || fail "LICENSES.txt lacks: $1"; }
has "$(grep -m1 '^Copyright' "$root/LICENSE")"
has "Permission is hereby granted, free of charge"
has "SIL OPEN FONT LICENSE Version 1.1"
has "GNU LESSER GENERAL PUBLIC LICENSE"
has "GNU GENERAL PUBLIC LICENSE"
has "Version 3, 29 June 2007"
has "apt-get source qt6-base="
has "bash scripts/windows.sh"
has "is in $source_name"
has "SILVESTROVSKA_QT_SOURCE="
has "packaging/windows/qt-patches"

# Every third-party notice of Qt whose source folder, or a folder below it,
# went into an archive member that was linked.
attributions="$qt_prefix/attributions"
grep -oE "^${qt_prefix}/[^ ]+\.a\([^)]+\)" "$map" | sed 's#.*/##' | sort -u >"$work/qt-members.txt"
[[ -s "$work/qt-members.txt" ]] || fail "the map shows nothing linked from $qt_prefix"
awk 'NR == FNR {linked[$0] = 1; next} ($1 in linked) {print $2}' \
  "$work/qt-members.txt" "$attributions/linked-sources.txt" | sort -u >"$work/linked-folders.txt"
checked=0
while read -r json; do
  folder="$(dirname "${json#"$attributions"/}")"
  if grep -qxE "${folder}(/.*)?" "$work/linked-folders.txt"; then
    while read -r id; do
      has "notice id $id)"
      checked=$((checked + 1))
    done < <(grep -oE '"Id" *: *"[^"]+"' "$json" | sed -E 's/.*"([^"]+)"$/\1/')
  fi
done < <(find "$attributions/src" -name qt_attribution.json)
# The libraries bundled with Qt, by the name of their archive.
while read -r bundled; do
  name="$(sed -E 's/^libQt6Bundled(Lib)?//; s/\.a$//' <<<"$bundled")"
  grep -qiE "^Qt third-party: .*${name}" "$notices" || fail "no notice for the bundled $name ($bundled)"
done < <(grep -oE 'libQt6Bundled[A-Za-z0-9]+\.a' "$work/qt-members.txt" | sort -u)

# Every other archive linked: the copyright file of its Debian package.
while read -r archive; do
  package="$(dpkg-query -S "$(realpath "$archive")" | cut -d: -f1)"
  sed -n 's/^Toolchain runtime: Debian packages\{0,1\} //p' "$notices" | tr ',' '\n' | tr -d ' ' \
    | grep -qxF "$package" || fail "no notice for $archive (Debian package $package)"
done < <(grep -oE '^/[^ (]+\.a\(' "$map" | sed 's/($//' | grep -vF "$qt_prefix/" | sort -u)

echo "checked $checked Qt third-party notices, $(wc -l <"$work/qt-members.txt") linked Qt archive members and $(wc -l <"$work/source-files.txt") source files"
((failures == 0)) || exit 1
echo "PASS"
