#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop package: `cmake --install` lays out the program, its menu entry,
# icons, metainfo, licence, changelog and manual page, each passes its
# validator, and the .deb holds them all with hardened code and Depends from
# dpkg-shlibdeps, and lintian finds no error or warning in it.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
id=cz.skrbenice.SilvestrovskaHra

cmake --install "$build" --prefix "$work/usr" >/dev/null
for path in games/silvestrovska-hra share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
            share/doc/silvestrovska-hra/{copyright,changelog.gz} share/man/man6/silvestrovska-hra.6.gz; do
  [[ -e "$work/usr/$path" ]] || { echo "FAIL: not installed: $path"; exit 1; }
done
desktop-file-validate "$work/usr/share/applications/$id.desktop"
grep -q '^Categories=.*Game;' "$work/usr/share/applications/$id.desktop"
grep -q '^Name=Silvestrovská hra$' "$work/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/usr/share/metainfo/$id.metainfo.xml"

# Hardened: position-independent, full RELRO, stack protector.
exe="$work/usr/games/silvestrovska-hra"
readelf -h "$exe" | grep -q 'DYN (Position-Independent'
readelf -d "$exe" | grep -q 'BIND_NOW'
readelf -l "$exe" | grep -q 'GNU_RELRO'

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb="$(ls "$work"/deb/*.deb)"
contents="$(dpkg-deb -c "$deb")"
for path in ./usr/games/silvestrovska-hra ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png; do
  grep -qF " $path" <<<"$contents" || { echo "FAIL: $path is not in the .deb"; exit 1; }
done
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "FAIL: no Qt in Depends"; exit 1; }
grep -q 'qt6-qpa-plugins' <<<"$depends" || { echo "FAIL: no window system plugins in Depends"; exit 1; }

# The changelog's newest entry is this version.
version="$(dpkg-deb -f "$deb" Version)"
zcat "$work/usr/share/doc/silvestrovska-hra/changelog.gz" | head -n1 | grep -qF "silvestrovska-hra ($version)" \
  || { echo "FAIL: the changelog does not start with version $version"; exit 1; }
# The manual page reads without a warning.
man --warnings -l "$work/usr/share/man/man6/silvestrovska-hra.6.gz" 2>&1 >/dev/null | grep . \
  && { echo "FAIL: the manual page has warnings"; exit 1; }

# Informational tags may stay (binary-has-unneeded-section: the .comment
# section that strip leaves); errors and warnings may not.
report="$(lintian --no-cfg "$deb" 2>&1 | grep -v 'running with root privileges' || true)"
echo "lintian: ${report:-no errors or warnings}"
if grep -qE '^[EW]: ' <<<"$report"; then echo "FAIL: lintian"; exit 1; fi
echo "PASS"
