#!/usr/bin/env bash
# Sets up a Debian machine, builds Mirovane, and starts it or runs its tests.
#   ./build.sh run    install what the build needs, build, start the program
#   ./build.sh test   install what the build and the tests need, build, run every test
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

build_packages=(cmake g++ make qt6-base-dev libxcb1-dev fonts-liberation)
test_packages=(icoutils binutils-mingw-w64-x86-64 desktop-file-utils xvfb openbox xdotool)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build -DBUILD_TESTING=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Mirovane needs a display and none is set (DISPLAY, WAYLAND_DISPLAY); without one, run it as: xvfb-run -s '-screen 0 1024x768x24' $0 run (Debian packages xvfb and xauth)" >&2
        exit 1
    fi
    exec build/app/mirovane
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build -DBUILD_TESTING=ON
    ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
