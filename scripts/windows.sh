#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Windows program, dist/silvestrovska-hra.exe: one self-contained
# file for 64-bit Windows 10 and 11, cross-built here with mingw-w64; and what
# is handed out, dist/silvestrovska-hra-VERSION-windows-x64.zip: the .exe with
# LICENSES.txt, the notices of everything linked into it, and the game's
# source, dist/silvestrovska-hra-VERSION-source.zip, with which anyone can
# relink it with a changed Qt.
#
# On a fresh Debian 12 machine it installs what it needs, builds a static Qt
# from Debian's own qt6-base source once into a cache folder outside the tree
# (about 15 minutes on two cores; reused while Debian's Qt version, the
# configure line and our patches stay the same; an interrupted build resumes),
# then builds the game against it and checks that the .exe imports nothing
# that Windows does not ship.
#
#   bash scripts/windows.sh           # the .exe and the zip
#   bash scripts/windows.sh --tests   # also the Windows helpers the tests need
#   SILVESTROVSKA_QT_SOURCE=DIR bash scripts/windows.sh  # with a changed Qt:
#       its source folder DIR (a qt6-base of the version of the installed Qt
#       host tools) in place of Debian's, copied, given our patches where it
#       lacks them, and built with the same configure line
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${SILVESTROVSKA_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/silvestrovska-hra}"
build="$root/build-windows"
started=$SECONDS

step() { echo "== $* ($((SECONDS - started)) s)"; }

as_root() {
  if [[ "$(id -u)" -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# -- Packages ---------------------------------------------------------------
source "$root/scripts/packages.sh"
packages=("${build_packages[@]}" "${windows_packages[@]}")
if [[ "${1:-}" == "--tests" ]]; then packages+=("${windows_test_packages[@]}"); fi
install_missing "${packages[@]}"

# -- Static Qt for Windows --------------------------------------------------
# One build at a time in the cache: a second run waits here rather than
# removing the first one's work.
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
# The cache's path goes into compiler flags, which a blank would split.
[[ "$cache" != *[[:space:]]* ]] || { echo "the cache folder's path has a blank: $cache (set SILVESTROVSKA_CACHE)" >&2; exit 1; }
exec 9>"$cache/lock"
if ! flock -n 9; then
  step "Waiting for another build in $cache"
  flock 9
fi

# The toolchain file is kept in the cache under its content's hash: Qt's own
# toolchain file refers to it by path, and so the Qt build, its configure line
# and its stamp are the same from every clone of the project.
toolchain_source="$root/packaging/windows/mingw-w64-x86_64.cmake"
toolchain="$cache/mingw-w64-x86_64-$(sha256sum "$toolchain_source" | cut -c1-16).cmake"
[[ -f "$toolchain" ]] || cp "$toolchain_source" "$toolchain"

# The static Qt is built from the very source of the host tools installed,
# so that moc, rcc and uic match it.
qt_package_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"  # 6.4.2+dfsg-10
qt_version="${qt_package_version#*:}"
qt_version="${qt_version%%[+~-]*}"                                     # 6.4.2

# A changed Qt's source, when one is named (see above).
qt_source="${SILVESTROVSKA_QT_SOURCE:-}"
if [[ -n "$qt_source" ]]; then
  qt_source="$(cd "$qt_source" && pwd)"
  [[ -x "$qt_source/configure" && -d "$qt_source/src/corelib" ]] || { echo "$qt_source is not a qt6-base source folder" >&2; exit 1; }
fi

# Our changes to Qt's source, each with its reason at its head: the only
# files a Qt program reads at start unasked, its logging rules in
# qtlogging.ini, are left unread (QT_NO_LOGGING_CONFIG_FILES below); the rest
# let Qt build with the features left out below. They go onto Debian's
# source, and onto a changed source where it does not have them yet.
qt_patches=("$root"/packaging/windows/qt-patches/*.patch)
# Qt is built from a source folder in the cache (a changed one is copied
# there), and __FILE__ names its files from the cache down.
qt_file_names="-fmacro-prefix-map=$cache/="

# The configure line, one reason a line:
qt_configure=(
  -release -static -static-runtime   # one .exe: Qt and the C/C++ runtimes linked in
  -xplatform win32-g++               # the target is Windows with MinGW
  -qt-host-path /usr                 # moc, rcc and uic from Debian's qt6-base-dev-tools
  -nomake examples -nomake tests
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz  # bundled, no DLLs
  -no-freetype                       # Windows' own font engines draw the text
  -no-zstd                           # Debian's patch would want a shared libzstd
  -no-icu -no-dbus -no-opengl -no-feature-vulkan  # not used by the game
  -no-feature-network -no-feature-sql -no-feature-printsupport
  -no-feature-xml -no-feature-concurrent
  -no-feature-tabletevent            # Debian's source has no wintab headers
  # No path of this machine in the program, and no file read at start: Qt
  # finds itself beside the program, reads no qt.conf and loads no plugin
  # from a folder (the plugins it needs are linked in).
  -feature-relocatable -no-feature-settings -no-feature-library
  # What the game never uses, so that it is not linked in: Core's
  # processes, MIME types, file watching and shared memory; Gui's movies,
  # PDF, pictures and document writers; and the widgets beyond the few the
  # window shows, its message box and its text boxes' menu. (The
  # windowsvista style is written against item views, tab bars, spin boxes
  # and the input dialog, so those stay.)
  -no-feature-process -no-feature-mimetype -no-feature-filesystemwatcher
  -no-feature-sharedmemory -no-feature-systemsemaphore
  -no-feature-movie -no-feature-gif -no-feature-pdf -no-feature-picture
  -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-imageformat_ppm -no-feature-imageformat_xbm
  -no-feature-systemtrayicon -no-feature-sessionmanager -no-feature-undocommand
  -no-feature-style-fusion -no-feature-style-stylesheet -no-feature-graphicsview
  -no-feature-colordialog -no-feature-fontdialog -no-feature-errormessage
  -no-feature-wizard -no-feature-progressdialog
  -no-feature-mdiarea -no-feature-mainwindow -no-feature-dockwidget
  -no-feature-toolbar -no-feature-menubar -no-feature-statusbar
  -no-feature-toolbox -no-feature-splitter
  -no-feature-splashscreen -no-feature-textbrowser -no-feature-syntaxhighlighter
  -no-feature-datetimeedit -no-feature-calendarwidget
  -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit
  -no-feature-whatsthis -no-feature-scroller
  -- -DCMAKE_TOOLCHAIN_FILE="$toolchain"
     -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
     "-DCMAKE_C_FLAGS=$qt_file_names"
     "-DCMAKE_CXX_FLAGS=$qt_file_names -DQT_NO_LOGGING_CONFIG_FILES"
)
qt_stamp_text="qt6-base $qt_package_version | $(x86_64-w64-mingw32-g++-posix -dumpfullversion) | ${qt_configure[*]}"
qt_stamp_text+=" | patches $(cat "${qt_patches[@]}" | sha256sum | cut -c1-16)"
# A changed Qt's source is known by its folder and the names, sizes and times
# of its files: a further change to it makes another Qt.
if [[ -n "$qt_source" ]]; then
  qt_stamp_text+=" | source $qt_source $(cd "$qt_source" && find . -type f -printf '%P %s %T@\n' | sort | sha256sum | cut -c1-16)"
fi
qt_id="$(printf '%s' "$qt_stamp_text" | sha256sum | cut -c1-12)"
qt_prefix="$cache/qt-$qt_version-win64-static-$qt_id"
work="$cache/qt-work-$qt_id"
# What the program's notices are made from (see save_attributions).
attributions="$qt_prefix/attributions"

# Keeps, beside the installed Qt, what LICENSES.txt is made from: Qt's licence
# texts, every qt_attribution.json of the source with its licence files, and
# for every object in Qt's static libraries the source folders it was compiled
# from, headers and included sources too, as ninja's dependency log has them.
save_attributions() {
  local src="$1" build="$2" archive objects
  rm -rf "$attributions"
  mkdir -p "$attributions"
  cp -r "$src/LICENSES" "$attributions/LICENSES"
  (cd "$src" && find src -name qt_attribution.json -printf '%h\n') | while read -r dir; do
    mkdir -p "$attributions/$dir"
    cp "$src/$dir/qt_attribution.json" "$attributions/$dir/"
    # The licence files the attribution names, wherever they lie.
    grep -o '"LicenseFiles\?" *: *\(\[[^]]*\]\|"[^"]*"\)' "$src/$dir/qt_attribution.json" \
      | grep -o '"[^"]*"' | tail -n +2 | tr -d '"' | while read -r file; do
        [[ -f "$src/$dir/$file" ]] || continue
        mkdir -p "$(dirname "$attributions/$dir/$file")"
        cp "$src/$dir/$file" "$attributions/$dir/$file"
      done || true
  done
  # FreeType's licence text is the FTL, which its LICENSE.txt only names.
  cp "$src/src/3rdparty/freetype/docs/FTL.TXT" "$attributions/src/3rdparty/freetype/"
  (cd "$qt_prefix" && find lib plugins -name '*.a' | sort) | while read -r archive; do
    [[ -f "$build/$archive" ]] || continue
    mapfile -t objects < <(cd "$build" && ninja -t query "$archive" \
      | awk '/^  input:/ {inputs = 1; next} /^  outputs:/ {inputs = 0} inputs && /\.obj$/ {print $1}')
    ((${#objects[@]})) || continue
    (cd "$build" && ninja -t deps "${objects[@]}") | awk -v archive="$(basename "$archive")" -v src="$src/" '
      /^[^ ]/ { member = $1; sub(/:$/, "", member); n = split(member, part, "/"); member = part[n]; next }
      /^    / && index($1, src) == 1 {
        dir = substr($1, length(src) + 1); sub(/\/[^\/]*$/, "", dir)
        print archive "(" member ") " dir
      }'
  done | sort -u >"$attributions/linked-sources.txt"
  [[ -s "$attributions/linked-sources.txt" ]] || { echo "no sources recorded for Qt's libraries" >&2; exit 1; }
}

if [[ "$(cat "$qt_prefix/stamp.txt" 2>/dev/null)" != "$qt_stamp_text" || ! -s "$attributions/linked-sources.txt" ]]; then
  rm -rf "$qt_prefix"
  # A work folder with the same stamp is an interrupted build: ninja goes on
  # where it stopped.
  if [[ "$(cat "$work/stamp.txt" 2>/dev/null)" != "$qt_stamp_text" || ! -f "$work/build/build.ninja" ]]; then
    rm -rf "$work"
    mkdir -p "$work/src"
  fi
  if [[ -n "$qt_source" ]]; then
    src="$work/src/$(basename "$qt_source")"
    if [[ ! -f "$work/build/build.ninja" ]]; then
      step "Copying the changed Qt source $qt_source"
      rm -rf "$src"
      cp -a "$qt_source" "$src"
    fi
  elif [[ ! -f "$work/build/build.ninja" ]]; then
    # Debian's qt6-base source needs deb-src entries, which a fresh machine lacks.
    if ! apt-get source --print-uris "qt6-base=$qt_package_version" 2>/dev/null | grep -F '.dsc' >/dev/null; then
      step "Adding Debian's source archive to apt"
      codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
      as_root tee /etc/apt/sources.list.d/silvestrovska-hra-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
      as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    fi
    step "Fetching Debian's qt6-base $qt_package_version source"
    (cd "$work/src" && apt-get source -qq "qt6-base=$qt_package_version" >"$work/source.log" 2>&1) \
      || { cat "$work/source.log" >&2; echo "could not fetch qt6-base $qt_package_version's source" >&2; exit 1; }
  fi
  [[ -n "$qt_source" ]] || src="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"
  [[ -x "$src/configure" ]] || { echo "no qt6-base source in $work/src" >&2; exit 1; }
  if [[ ! -f "$work/build/build.ninja" ]]; then
    for qt_patch in "${qt_patches[@]}"; do
      if patch -d "$src" -p1 -R -f --dry-run --quiet <"$qt_patch" >/dev/null 2>&1; then
        step "Qt's source has $(basename "$qt_patch") already"
        continue
      fi
      step "Applying $(basename "$qt_patch") to Qt's source"
      patch -d "$src" -p1 -f --quiet <"$qt_patch" \
        || { echo "could not apply $qt_patch to the Qt source${qt_source:+ $qt_source} (in $src)" >&2; exit 1; }
    done
    step "Configuring the static Qt for Windows from $src"
    mkdir -p "$work/build"
    (cd "$work/build" && "$src/configure" -prefix "$qt_prefix" "${qt_configure[@]}" >"$work/configure.log" 2>&1) \
      || { tail -40 "$work/configure.log" >&2; exit 1; }
    printf '%s' "$qt_stamp_text" >"$work/stamp.txt"
  else
    step "Resuming the static Qt build in $work"
  fi
  step "Building the static Qt for Windows (the long step: about 15 minutes the first time)"
  # On past a failure, so that one run shows every file that does not build.
  if ! cmake --build "$work/build" --parallel "$(nproc)" -- -k 0 >"$work/build.log" 2>&1; then
    { grep -A12 '^FAILED: ' "$work/build.log" || tail -60 "$work/build.log"; } >"$work/failed.log" || true
    head -200 "$work/failed.log" >&2 || true
    echo "the static Qt did not build: $work/build.log" >&2
    exit 1
  fi
  cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -20 "$work/install.log" >&2; exit 1; }
  # QtCore asks, even when static, that every program linking it export
  # qt_startup_hook (a hook for shared builds); a program for Windows exports
  # nothing. That request, the only linker directive in Qt's libraries, goes.
  x86_64-w64-mingw32-objcopy --remove-section=.drectve "$qt_prefix/lib/libQt6Core.a"
  save_attributions "$src" "$work/build"
  printf '%s' "$qt_stamp_text" >"$qt_prefix/stamp.txt"
  rm -rf "$work"
  step "Static Qt ready in $qt_prefix ($(du -sh "$qt_prefix" | cut -f1))"
else
  step "Static Qt for Windows: cached in $qt_prefix"
fi

# -- The game ----------------------------------------------------------------
step "Building the game for Windows"
# A build folder made against another Qt (another configure line, patch or
# changed source) starts over: CMake keeps the Qt it first found.
if [[ -f "$build/CMakeCache.txt" ]] \
   && ! grep -qxF "Qt6_DIR:PATH=$qt_prefix/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
  step "The game's Windows build was made against another Qt: starting it over"
  rm -rf "$build"
fi
mkdir -p "$build"
# The preset "windows" (CMakePresets.json) against this static Qt and toolchain.
export GAME_WINDOWS_QT="$qt_prefix" GAME_WINDOWS_TOOLCHAIN="$toolchain"
(cd "$root" && cmake --preset windows >"$build/configure.log" 2>&1) || { cat "$build/configure.log" >&2; exit 1; }
targets=(silvestrovska-hra)
if [[ "${1:-}" == "--tests" ]]; then targets+=(windows-tests); fi
(cd "$root" && cmake --build --preset windows --parallel "$(nproc)" --target "${targets[@]}")

mkdir -p "$root/dist"
exe="$root/dist/silvestrovska-hra.exe"
x86_64-w64-mingw32-strip -o "$exe" "$build/silvestrovska-hra.exe"

# Self-contained: every DLL it imports is part of Windows itself. Its header
# is that of a program for Windows 10: subsystem version 6.0 or later, aware
# of terminal servers, and nothing exported.
windows_dlls='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|winmm|ws2_32|imm32|uxtheme|dwmapi|version|netapi32|userenv|shlwapi|shcore|setupapi|wtsapi32|d3d9|d3d11|d2d1|dwrite|dxgi|authz|mpr|msvcrt|ucrtbase|api-ms-win-.*)\.dll$'
header="$(x86_64-w64-mingw32-objdump -p "$exe")"
imports="$(awk '/DLL Name:/ {print $3}' <<<"$header" | sort -u)"
foreign="$(grep -viE "$windows_dlls" <<<"$imports" || true)"
if [[ -n "$foreign" ]]; then
  echo "FAIL: $exe imports DLLs that Windows does not ship:" >&2
  echo "$foreign" >&2
  exit 1
fi
subsystem_major="$(awk '/^MajorSubsystemVersion/ {print $2}' <<<"$header")"
((subsystem_major >= 6)) || { echo "FAIL: $exe has subsystem version $subsystem_major, not 6.0 or later" >&2; exit 1; }
grep -q 'TERMINAL_SERVICE_AWARE' <<<"$header" || { echo "FAIL: $exe is not aware of terminal servers" >&2; exit 1; }
if grep -q '^There is an export table' <<<"$header"; then
  echo "FAIL: $exe exports symbols:" >&2
  sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$header" >&2
  exit 1
fi
step "Built $exe ($(du -h "$exe" | cut -f1)), imports only Windows' own DLLs: $(echo $imports)"

# -- What is handed out: the .exe with its notices and the game's source -----
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
notices="$build/LICENSES.txt"
python3 "$root/packaging/windows/licenses.py" --map "$build/silvestrovska-hra.map" --qt-prefix "$qt_prefix" \
  --qt-source-version "$qt_package_version" ${qt_source:+--qt-changed} --root "$root" \
  --source-zip "silvestrovska-hra-$version-source.zip" --out "$notices"
python3 "$root/packaging/windows/handout.py" --root "$root" --version "$version" \
  --exe "$exe" --notices "$notices" --out "$root/dist"
zip="$root/dist/silvestrovska-hra-$version-windows-x64.zip"
step "Done: $zip ($(du -h "$zip" | cut -f1)): the .exe, LICENSES.txt and the game's source"
