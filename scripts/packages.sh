# SPDX-License-Identifier: MIT
# The Debian packages that the scripts install, each list written once here
# (the README's table is checked against these lists by a test), and the
# installing itself. Sourced by setup.sh and windows.sh.

# Building and running the game: the compiler, CMake, Qt Widgets with its
# window system plugins, the Liberation faces built into the program, and
# lrelease for its translation of the toolkit texts.
build_packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation2 qt6-l10n-tools)
# The tests: a real X server, a window manager and the tools that drive and
# look at the real program; the checkers of the desktop package and its .deb
# builder; clang's libFuzzer and coverage tools for the team-number reader;
# the C library's locales, for the random play in Czech (setup.sh makes
# cs_CZ.UTF-8); a screen reader with its speech server, the accessibility bus
# and a session bus to carry it.
test_packages=(xvfb openbox xdotool x11-utils imagemagick
               desktop-file-utils appstream dpkg-dev file lintian man-db
               clang libclang-rt-14-dev llvm locales
               orca speech-dispatcher at-spi2-core dbus-x11)
# The benchmarks: bench/xprobe, the figures, the clipboard.
bench_packages=(libx11-dev libxtst-dev bc xclip)
# The Windows program: the cross compilers, Debian's Qt host tools (moc, rcc
# and uic of the same Qt version, which the cross build runs here), dpkg-dev
# and xz for Qt's source, patch for our changes to it, python3 for the notices
# and the zips.
windows_packages=(ninja-build qt6-base-dev-tools g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                  binutils-mingw-w64-x86-64 dpkg-dev patch xz-utils python3)
# Its tests: wine with its own fonts, in the X server of the tests above.
windows_test_packages=(wine wine64 fonts-wine xvfb openbox xdotool x11-utils imagemagick)

# Installs those of the given packages that are missing, as root or through sudo.
install_missing() {
  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Makes the C library's locale $1 ("cs_CZ.UTF-8") where it is missing, the
# Debian way: its line in /etc/locale.gen, then locale-gen (which a later
# update of the locales package repeats, keeping it).
generate_locale() {
  local name="$1" charset="${1#*.}"
  # locale -a writes "cs_CZ.utf8".
  locale -a 2>/dev/null | grep -qixF "${name%%.*}.${charset//-/}" && return 0
  echo "Generating the locale $name"
  if grep -qE "^# *$name $charset\$" /etc/locale.gen 2>/dev/null; then
    as_root sed -i -E "s/^# *($name $charset)\$/\1/" /etc/locale.gen
  elif ! grep -qxF "$name $charset" /etc/locale.gen 2>/dev/null; then
    echo "$name $charset" | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen >/dev/null
}

# Runs the command as root: itself when root, else through sudo.
as_root() {
  if [[ "$(id -u)" -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
