#!/usr/bin/env bash
# Installs what the build needs and makes raylib available.
# `setup.sh tests` also installs what only the tests need: a virtual display,
# a window manager, X tools, the desktop-entry and package checkers and wine.
# `setup.sh web` does the same for the browser build: emscripten, chromium and
# raylib built for the web in .deps/raylib-web.
# `setup.sh windows` does it for the Windows build: the mingw-w64
# cross-compiler and raylib built for Windows in .deps/raylib-windows.
# `setup.sh mirror` prints the Debian archive this machine's apt uses.
# Idempotent: a second run checks and returns without doing any work.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="$ROOT/.deps"
RAYLIB_PREFIX="$DEPS/raylib"
STAMP="$DEPS/setup.done"

PACKAGES=(build-essential cmake pkg-config git dpkg-dev libsdl2-dev libgl1-mesa-dev
          libgtest-dev libvorbis-dev debian-archive-keyring)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils x11-xserver-utils scrot libx11-dev openbox desktop-file-utils
               lintian appstream locales)
# wine runs the Windows build's test; it comes without its recommended
# packages, which the test does not need.
WINE_PACKAGES=(wine64 wine)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The packages among the arguments (default: PACKAGES) that are not installed.
missing_packages() {
    local p
    [ "$#" -gt 0 ] || set -- "${PACKAGES[@]}"
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

# install_packages [--no-install-recommends] [PACKAGE...]
install_packages() {
    local options=() missing
    if [ "${1:-}" = --no-install-recommends ]; then options=("$1"); shift; fi
    missing="$(missing_packages "$@")"
    [ -z "$missing" ] && return 0
    echo "setup: installing $missing"
    as_root apt-get update -qq
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" $missing
}

system_raylib_ok() {
    pkg-config --exists 'raylib >= 5.5' 2>/dev/null
}

# The first Debian archive (not the security archive) this machine's apt uses.
# A list file that does not exist is no error: either form may be missing.
debian_mirror() {
    local uri
    uri="$( { grep -hE '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null \
                | awk '{print $2}';
              grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
                | sed -E 's/\[[^]]*\]//' | awk '{print $2}'; } \
            | grep -E '/debian/?$' | grep -v security | head -n1 || true)"
    [ -n "$uri" ] || { echo "setup: no Debian mirror found in the apt configuration" >&2; exit 1; }
    echo "${uri%/}"
}

fetch_raylib_source() {
    local apt_dir="$DEPS/apt" mirror
    mirror="$(debian_mirror)"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$DEPS/src"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror testing main" \
        > "$apt_dir/sources.list"
    local opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
                -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                -o "APT::Sandbox::User=root")
    apt-get "${opts[@]}" -qq update
    (cd "$DEPS/src" && apt-get "${opts[@]}" -qq source raylib)
}

# The unpacked Debian raylib source, fetched on first use.
raylib_source_dir() {
    local src
    src="$(ls -d "$DEPS"/src/raylib-*/ 2>/dev/null | head -n1 || true)"
    if [ -z "$src" ]; then
        fetch_raylib_source >&2
        src="$(ls -d "$DEPS"/src/raylib-*/ | head -n1)"
    fi
    echo "$src"
}

build_raylib() {
    [ -f "$RAYLIB_PREFIX/lib/libraylib.a" ] && return 0
    local src
    src="$(raylib_source_dir)"
    echo "setup: building raylib from $src"
    cmake -S "$src" -B "$DEPS/raylib-build" -DCMAKE_BUILD_TYPE=Release -DPLATFORM=SDL \
          -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF -DCUSTOMIZE_BUILD=OFF \
          -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_PREFIX="$RAYLIB_PREFIX" > "$DEPS/raylib-configure.log"
    cmake --build "$DEPS/raylib-build" -j"$(nproc)" > "$DEPS/raylib-build.log"
    cmake --install "$DEPS/raylib-build" > /dev/null
}

setup_desktop() {
    [ -f "$STAMP" ] && [ -z "$(missing_packages)" ] && return 0
    install_packages
    mkdir -p "$DEPS"
    if system_raylib_ok; then
        echo "setup: using the system raylib $(pkg-config --modversion raylib)"
    else
        build_raylib
    fi
    touch "$STAMP"
}

# brotli makes the page's smallest compressed copies, optipng its smaller pictures.
WEB_PACKAGES=(cmake make python3 emscripten chromium brotli optipng dpkg-dev debian-archive-keyring)
WEB_RAYLIB_PREFIX="$DEPS/raylib-web"

# Builds raylib once more from the same Debian source as the desktop build,
# for another platform, into PREFIX; the configure command comes last
# (emcmake's wrapper for the browser, plain cmake with a toolchain otherwise).
build_raylib_for() {   # build_raylib_for NAME PREFIX CONFIGURE... (cmake arguments follow)
    local name="$1" prefix="$2" src
    shift 2
    [ -f "$prefix/lib/libraylib.a" ] && return 0
    src="$(raylib_source_dir)"
    echo "setup: building raylib for $name from $src"
    "$@" -S "$src" -B "$prefix-build" -DCMAKE_BUILD_TYPE=Release -DBUILD_EXAMPLES=OFF -DCUSTOMIZE_BUILD=OFF \
         -DCMAKE_INSTALL_PREFIX="$prefix" > "$prefix-configure.log"
    cmake --build "$prefix-build" -j"$(nproc)" > "$prefix-build.log"
    cmake --install "$prefix-build" > /dev/null
}

# raylib for the browser. raylib's web platform calls two GLFW functions this
# emscripten lacks; a force-included header turns them into no-ops.
build_web_raylib() {
    export NODE_PATH=/usr/share/nodejs
    build_raylib_for "the web" "$WEB_RAYLIB_PREFIX" emcmake cmake -DPLATFORM=Web \
        -DCMAKE_C_FLAGS="-include $ROOT/tools/web/raylib_glfw_noops.h"
}

setup_web() {
    [ -f "$WEB_RAYLIB_PREFIX/lib/libraylib.a" ] && [ -z "$(missing_packages "${WEB_PACKAGES[@]}")" ] && return 0
    install_packages "${WEB_PACKAGES[@]}"
    mkdir -p "$DEPS"
    build_web_raylib
}

WINDOWS_PACKAGES=(g++-mingw-w64-x86-64)
WINDOWS_RAYLIB_PREFIX="$DEPS/raylib-windows"

# raylib for Windows, on its RGFW platform: its own window code on Win32,
# with gamepads through XInput and DirectInput.
build_windows_raylib() {
    build_raylib_for Windows "$WINDOWS_RAYLIB_PREFIX" cmake \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/tools/windows/mingw-w64.cmake" -DPLATFORM=RGFW -DBUILD_SHARED_LIBS=OFF
}

setup_windows() {
    [ -f "$WINDOWS_RAYLIB_PREFIX/lib/libraylib.a" ] && [ -z "$(missing_packages "${WINDOWS_PACKAGES[@]}")" ] && return 0
    install_packages "${WINDOWS_PACKAGES[@]}"
    mkdir -p "$DEPS"
    build_windows_raylib
}

setup_tests() {
    setup_desktop
    install_packages "${TEST_PACKAGES[@]}"
    install_packages --no-install-recommends "${WINE_PACKAGES[@]}"
}

case "${1:-desktop}" in
    desktop) setup_desktop ;;
    tests) setup_tests ;;
    web) setup_web ;;
    windows) setup_windows ;;
    mirror) debian_mirror ;;
    *) echo "usage: setup.sh [desktop|tests|web|windows|mirror]" >&2; exit 2 ;;
esac
