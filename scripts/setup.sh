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
    tnw_apt_get update -qq
    DEBIAN_FRONTEND=noninteractive tnw_apt_get install -y -qq "${missing[@]}"
}

# How long an install waits for another one (unattended upgrades, a second ./test) to let go of
# the package locks before it gives up.
TNW_LOCK_WAIT=600

tnw_wait_text() {
    if [ $((TNW_LOCK_WAIT % 60)) -eq 0 ]; then echo "$((TNW_LOCK_WAIT / 60)) min"; else echo "$TNW_LOCK_WAIT s"; fi
}

# tnw_apt_get ARGS...: apt-get, waiting up to TNW_LOCK_WAIT seconds in all for a package lock
# that another install holds. The first try does not wait, so its message names who holds the
# lock; then apt-get waits for the dpkg lock itself, and a lock it does not wait for (apt-get
# update's package lists) is tried again every few seconds until the time is up. Any other
# failure stops at once with apt-get's own message.
tnw_apt_get() {
    local deadline=$((SECONDS + TNW_LOCK_WAIT)) err patience=0
    err=$(mktemp)
    while :; do
        # apt-get's errors are kept to see whether a lock refused it; shown as they come on the
        # first try, afterwards only when they are not the same refusal again.
        if [ "$patience" -eq 0 ]; then
            if { LC_ALL=C apt-get -o DPkg::Lock::Timeout=0 "$@" 2>&1 1>&3 3>&- |
                    tee "$err" >&2 3>&-; } 3>&1; then
                rm -f "$err"
                return 0
            fi
        elif LC_ALL=C apt-get -o DPkg::Lock::Timeout="$patience" "$@" 2>"$err"; then
            cat "$err" >&2
            rm -f "$err"
            return 0
        fi
        if ! grep -Eq "Could not get lock|Unable to (lock|acquire)" "$err"; then
            [ "$patience" -eq 0 ] || cat "$err" >&2
            rm -f "$err"
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            rm -f "$err"
            echo "Set-up stopped: another install has held the package lock for $(tnw_wait_text)" \
                 "(the process named above); nothing more was installed." >&2
            echo "Run this again when that install has finished." >&2
            exit 1
        fi
        [ "$patience" -gt 0 ] || echo "Waiting for that install to finish (up to $(tnw_wait_text))..." >&2
        sleep 5
        patience=$((deadline > SECONDS ? deadline - SECONDS : 1))
    done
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
