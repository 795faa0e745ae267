#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows download: the zip holds the .exe that was built and LICENSES.txt,
# and LICENSES.txt holds the game's MIT licence, the faces' OFL 1.1, Qt's
# LGPL-3 and GPL-3 with where Qt's source is and how to relink, and a notice
# for every part of Qt and of the toolchain that the linker's map shows was
# linked into the .exe.
# Usage: licenses.sh ZIP EXE MAP QT_PREFIX PROJECT_ROOT
set -euo pipefail
zip="$1" exe="$2" map="$3" qt_prefix="$4" root="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

python3 -m zipfile -e "$zip" "$work/zip"
contents="$(cd "$work/zip" && find . -type f | sort | tr '\n' ' ')"
[[ "$contents" == "./LICENSES.txt ./silvestrovska-hra.exe " ]] || fail "the zip holds $contents"
cmp -s "$work/zip/silvestrovska-hra.exe" "$exe" || fail "the zip's .exe is not the one built"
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

echo "checked $checked Qt third-party notices and $(wc -l <"$work/qt-members.txt") linked Qt archive members"
((failures == 0)) || exit 1
echo "PASS"
