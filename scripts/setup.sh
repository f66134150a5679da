#!/usr/bin/env bash
# Shared by ./run and ./test: install what is missing (Debian), then configure and build.
set -euo pipefail

TNW_PACKAGES=(qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
              libgtest-dev libbenchmark-dev libfftw3-dev libeigen3-dev cmake ninja-build g++
              poppler-utils)

tnw_install_missing() {
    local missing=()
    for p in "${TNW_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# tnw_configure DIR BUILD_TYPE [extra cmake args...]
tnw_configure() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# tnw_build DIR BUILD_TYPE [extra cmake args...]: configures, then builds every target.
tnw_build() {
    tnw_configure "$@"
    cmake --build "$1" -j "$(nproc)"
}

# tnw_build_target TARGET DIR BUILD_TYPE [extra cmake args...]: configures, then builds only
# TARGET and what it needs.
tnw_build_target() {
    local target=$1
    shift
    tnw_configure "$@"
    cmake --build "$1" -j "$(nproc)" --target "$target"
}
