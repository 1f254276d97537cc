#!/usr/bin/env bash
# Installs what the build needs and makes raylib available.
# Idempotent: a second run checks and returns without doing any work.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="$ROOT/.deps"
RAYLIB_PREFIX="$DEPS/raylib"
STAMP="$DEPS/setup.done"

PACKAGES=(build-essential cmake pkg-config git dpkg-dev libsdl2-dev libgl1-mesa-dev
          libgtest-dev xvfb xauth xdotool x11-utils libvorbis-dev debian-archive-keyring)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install_packages() {
    local missing
    missing="$(missing_packages)"
    [ -z "$missing" ] && return 0
    echo "setup: installing $missing"
    as_root apt-get update -qq
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

system_raylib_ok() {
    pkg-config --exists 'raylib >= 5.5' 2>/dev/null
}

# The first Debian archive (not the security archive) this machine's apt uses.
debian_mirror() {
    local uri
    uri="$( { grep -hE '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null \
                | awk '{print $2}';
              grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
                | sed -E 's/\[[^]]*\]//' | awk '{print $2}'; } \
            | grep -E '/debian/?$' | grep -v security | head -n1)"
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

build_raylib() {
    [ -f "$RAYLIB_PREFIX/lib/libraylib.a" ] && return 0
    local src
    src="$(ls -d "$DEPS"/src/raylib-*/ 2>/dev/null | head -n1 || true)"
    if [ -z "$src" ]; then
        fetch_raylib_source
        src="$(ls -d "$DEPS"/src/raylib-*/ | head -n1)"
    fi
    echo "setup: building raylib from $src"
    cmake -S "$src" -B "$DEPS/raylib-build" -DCMAKE_BUILD_TYPE=Release -DPLATFORM=SDL \
          -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF -DCUSTOMIZE_BUILD=OFF \
          -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_PREFIX="$RAYLIB_PREFIX" > "$DEPS/raylib-configure.log"
    cmake --build "$DEPS/raylib-build" -j"$(nproc)" > "$DEPS/raylib-build.log"
    cmake --install "$DEPS/raylib-build" > /dev/null
}

[ -f "$STAMP" ] && [ -z "$(missing_packages)" ] && exit 0
install_packages
mkdir -p "$DEPS"
if system_raylib_ok; then
    echo "setup: using the system raylib $(pkg-config --modversion raylib)"
else
    build_raylib
fi
touch "$STAMP"
